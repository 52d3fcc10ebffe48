/*
 * Turns the present scene into pixels by running two passes: the world pass for cameras and
 * models, and the widget pass on top. DrawFrame sets the order: the widgets are prepared first,
 * because their result decides which texture cameras are drawn and whether the main camera is
 * drawn at all. The capture methods run the same passes into a framebuffer of their own and read
 * it back. Portraits build a template just long enough to draw it, with a view fitted to its
 * meshes and fixed studio light.
 */
#include "engine/render/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/os/app.h"
#include "engine/render/mesh.h"
#include "engine/render/widget_pass.h"
#include "engine/render/world_pass.h"
#include "engine/scene/blueprint.h"

namespace ferro {
namespace {

// Walks the tree depth first. An inactive child, or one named "shadow", drops its whole subtree,
// while a disabled Mesh drops only itself. The active flag of the object passed in first is not
// tested.
void CollectShownMeshes(const Object& object, std::vector<const Drawable*>& meshes) {
    if (const Mesh* mesh = object.Get<Mesh>(); mesh && mesh->Enabled()) meshes.push_back(mesh);
    for (const Object* child : object.Children()) {
        if (child->ActiveSelf() && child->Name() != "shadow") CollectShownMeshes(*child, meshes);
    }
}

// Measures the vertices in axes turned like the portrait, so the frame fits what the viewer sees
// and not the world box. For a model 2 wide and 1 high at zoom 1, across is 2 and half is 1.08; a
// shift of 0.1 then moves the frame by 0.2. The static_cast needs every entry to be a Mesh.
View FramePortrait(const Portrait& portrait, std::span<const Drawable* const> meshes) {
    constexpr float kMargin = 1.08f;
    constexpr float kOutlineShare = 0.028f;
    const Mat4 fromWorld = glm::affineInverse(Compose(kZero, portrait.turn, kOne));
    Bounds seen;
    for (const Drawable* mesh : meshes) {
        const Mat4 place = fromWorld * mesh->Obj().WorldMatrix();
        for (const Model::Vertex& vertex : static_cast<const Mesh*>(mesh)->Geometry().vertices) {
            seen.Add(place * Vec4(vertex.position, 1));
        }
    }
    const float across = std::max(seen.Size().x, seen.Size().y);
    const float half = across / 2 * kMargin / portrait.zoom;
    const Vec2 middle = Vec2(seen.Center()) + portrait.shift * across;
    const Mat4 projection = glm::orthoLH_NO(middle.x - half, middle.x + half, middle.y - half, middle.y + half,
                                            seen.min.z - 1, seen.max.z + 1);
    return {.viewProjection = projection * fromWorld,
            .rotation = portrait.turn,
            .outline = half * kOutlineShare,
            .closeUp = true};
}

// Draws at twice the size and halves the result.
template <class Draw>
Bitmap Supersample(glm::ivec2 size, const Draw& draw) {
    const gl::TargetScope scope;
    const gl::Framebuffer target(size.x * 2, size.y * 2);
    target.Bind();
    draw();
    return target.Read().ResolveSupersampled();
}

}  // namespace

struct Renderer::Passes {
    struct CameraTarget {
        Ref<const Camera> camera;
        std::unique_ptr<gl::Framebuffer> framebuffer;
    };

    explicit Passes(Renderer& renderer) : widgets(renderer) {}

    WorldPass world;
    WidgetPass widgets;
    std::vector<CameraTarget> targets;
};

Renderer::Renderer() : passes(std::make_unique<Passes>(*this)) {
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
}

void Renderer::DrawTextureCameras() {
    auto& targets = passes->targets;
    // Drops targets whose camera is gone or has changed its texture size; the loop below makes a
    // new one where it is still needed. The null test has to come first, since the size test reads
    // through the reference.
    std::erase_if(targets, [](const Passes::CameraTarget& target) {
        return !target.camera ||
               target.camera->textureSize != Vec2(target.framebuffer->width, target.framebuffer->height);
    });
    const gl::TargetScope scope;
    for (const Camera* camera : Camera::All()) {
        if (!camera->DrawsToTexture() || !passes->widgets.Shows(*camera)) continue;
        auto target = std::ranges::find_if(targets, [&](const auto& known) { return known.camera == camera; });
        if (target == targets.end()) {
            const glm::ivec2 size = camera->textureSize;
            target = targets.insert(target, {camera, std::make_unique<gl::Framebuffer>(size.x, size.y)});
        }
        target->framebuffer->Bind();
        passes->world.Draw(camera->CurrentView());
    }
}

unsigned Renderer::CameraTexture(const Camera& camera) const {
    for (const Passes::CameraTarget& target : passes->targets) {
        if (target.camera == &camera) return target.framebuffer->Texture();
    }
    return 0;
}

void Renderer::DrawFrame() {
    // Stands before the counters are reset, so portraits drawn while preparing are left out of
    // LastFrame.
    passes->widgets.Prepare();
    gl::drawCalls = 0;
    gl::trianglesDrawn = 0;
    glViewport(0, 0, Screen::Width(), Screen::Height());
    DrawTextureCameras();
    if (const Camera* camera = Camera::Main(); camera && !passes->widgets.CoversScreen()) {
        passes->world.Draw(camera->CurrentView());
    } else {
        // With no main camera, or with widgets over everything, this draws no models but still
        // clears the window to black.
        passes->world.DrawOnly({.background = kBlack}, {}, Lighting::Current());
    }
    passes->widgets.Draw();
}

Bitmap Renderer::CaptureFrame() {
    const gl::TargetScope scope;
    const gl::Framebuffer target(Screen::Width(), Screen::Height());
    target.Bind();
    DrawFrame();
    Bitmap frame = target.Read();
    // Blending leaves varying alpha in the target, so every fourth byte is set to opaque.
    for (size_t alpha = 3; alpha < frame.pixels.size(); alpha += 4) frame.pixels[alpha] = 255;
    return frame;
}

Bitmap Renderer::CaptureCamera(const Camera& camera) {
    return Supersample(camera.PixelSize(), [&] { passes->world.Draw(camera.CurrentView()); });
}

Bitmap Renderer::CapturePortrait(std::string_view templateName, int size) {
    return Supersample(glm::ivec2(size), [&] {
        // The objects live only while Inspect runs, so the collected mesh pointers must be used up
        // inside this callback.
        Blueprint::Load(templateName)->Inspect([&](const Object& model) {
            std::vector<const Drawable*> meshes;
            CollectShownMeshes(model, meshes);
            const Portrait usual, *own = model.Get<Portrait>();
            const View view = FramePortrait(own ? *own : usual, meshes);
            // An icon looks the same whichever scene first asks for it: lit from the viewer's upper left.
            Lighting studio;
            studio.toLight = view.rotation * Normalized(Vec3(-0.45f, 0.55f, -0.7f));
            passes->world.DrawOnly(view, meshes, studio);
        });
    });
}

void Renderer::Finish() {
    glFinish();
}

Renderer::Stats Renderer::LastFrame() const {
    return {gl::drawCalls, gl::trianglesDrawn};
}

}  // namespace ferro
