/*
 * Paints the widget tree into one list of triangles and draws it with a single shader. Prepare
 * fits the atlas to the canvas scale, collects and paints the widgets, and uploads the atlas rows
 * that changed; Draw then only replays the list, and Shows and CoversScreen answer from it too.
 * The atlas calls back into LoadSprite for pictures by name, which can make the renderer draw a
 * model portrait in the middle of Prepare. The atlas and the texture must keep the same side, so
 * MakeAtlas replaces both together.
 */
#include "engine/render/widget_pass.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/os/app.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_tree.h"

namespace ferro {
namespace {

// Positions are in pixels from the lower left corner. On a screen 1920 wide, x = 480 becomes 480 /
// 1920 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 at;
out vec4 tint;
void main() {
    at = uv;
    tint = color;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
in vec2 at;
in vec4 tint;
uniform sampler2D picture;
out vec4 result;
void main() {
    result = texture(picture, at) * tint;
})";

// Multiplies each colour by its alpha, as the blend function in Draw expects, and packs red into
// the lowest byte. Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
// 100.
Pixmap Premultiplied(const Bitmap& bitmap) {
    Pixmap pixmap{{bitmap.width, bitmap.height}, {}};
    pixmap.pixels.reserve(bitmap.pixels.size() / 4);
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        const uint32_t alpha = bitmap.pixels[i + 3];
        const auto channel = [&](size_t n) { return (bitmap.pixels[i + n] * alpha + 127) / 255 << 8 * n; };
        pixmap.pixels.push_back(channel(0) | channel(1) | channel(2) | alpha << 24);
    }
    return pixmap;
}

}  // namespace

WidgetPass::WidgetPass(Renderer& renderer)
    : renderer(renderer),
      program(kVertexShader, kFragmentShader),
      triangles(sizeof(PaintList::Vertex), {{2, GL_FLOAT, offsetof(PaintList::Vertex, position)},
                                            {2, GL_FLOAT, offsetof(PaintList::Vertex, uv)},
                                            {4, GL_UNSIGNED_BYTE, offsetof(PaintList::Vertex, color)}}) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

WidgetPass::~WidgetPass() {
    glDeleteTextures(1, &texture);
}

Pixmap WidgetPass::LoadSprite(std::string_view name) {
    constexpr int kPortraitSize = 256;
    if (!Image::SpriteExists(name)) {
        Log::Error("there is no sprite \"{}\"", name);
        return {};
    }
    if (name.starts_with(Image::kModelPrefix)) {
        // An entry without pixels has not been drawn yet. Clearing or replacing the atlas leaves
        // this map alone, so a portrait is captured once and copied from here afterwards.
        Pixmap& portrait = portraits[std::string(name)];
        if (portrait.pixels.empty()) {
            portrait = Premultiplied(renderer.CapturePortrait(name.substr(Image::kModelPrefix.size()), kPortraitSize));
        }
        return portrait;
    }
    return Premultiplied(Bitmap::Load(Assets::PathOf(fmt::format("Icons/{}.png", name))));
}

// What the atlas holds was drawn for one scale of the canvas.
void WidgetPass::FitAtlasToScreen() {
    constexpr float kLargestScaleForSmallAtlas = 1.6f;
    const float scale = Canvas::PixelsPerUnit();
    // Records the new scale and stops if it is unchanged. The stored scale starts at 0, so the
    // first positive scale gets through and makes the first atlas.
    if (std::exchange(atlasScale, scale) == scale) return;
    const int side = scale > kLargestScaleForSmallAtlas ? 4096 : 2048;
    // Compares with the side that MakeAtlas would really use. Without the min, a device limited to
    // 2048 would rebuild its atlas at each change between large scales instead of clearing it.
    if (atlas && atlas->Picture().size.x == std::min(side, LargestTexture())) return atlas->Clear();
    MakeAtlas(side);
}

int WidgetPass::LargestTexture() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest;
}

void WidgetPass::MakeAtlas(int side) {
    // Clamped before both uses, so the atlas never outgrows the texture allocated for it below.
    side = std::min(side, LargestTexture());
    atlas.emplace(side, [this](std::string_view name) { return LoadSprite(name); });
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void WidgetPass::Prepare() {
    FitAtlasToScreen();
    auto entries = WidgetTree::Collect();
    coversScreen = WidgetTree::DropCovered(entries);
    WidgetTree::Paint(entries, *atlas, list);
    if (atlas->Overflowed()) {
        // Most of it belongs to screens that are closed by now.
        atlas->Clear();
        WidgetTree::Paint(entries, *atlas, list);
    }
    // A frame that fills the atlas by itself would lose what it paints last, mostly the buttons on top.
    while (atlas->Overflowed() && atlas->Picture().size.x < LargestTexture()) {
        Log::Warning("the widgets need an atlas larger than {0}x{0}", atlas->Picture().size.x);
        // The new atlas is empty, so the whole list has to be painted again. The side doubles, say
        // from 2048 to 4096, until the frame fits or the device's limit is reached.
        MakeAtlas(atlas->Picture().size.x * 2);
        WidgetTree::Paint(entries, *atlas, list);
    }
    // Uploads whole rows from first up to, but not including, end. With rows 10 to 14 of an atlas
    // 2048 wide, the data starts at pixel 20480 and covers 4 rows.
    if (const auto [first, end] = atlas->TakeChangedRows(); first < end) {
        const Pixmap& picture = atlas->Picture();
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, picture.size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        &picture.pixels[size_t(first * picture.size.x)]);
    }
}

bool WidgetPass::Shows(const Camera& camera) const {
    return std::ranges::count(list.batches, camera.Obj().Name(), &PaintList::Batch::camera) > 0;
}

// A batch without a camera name uses the atlas. Otherwise the first camera of that name supplies
// its picture, and 0 makes Draw skip the batch.
GLuint WidgetPass::TextureOf(const PaintList::Batch& batch) const {
    if (batch.camera.empty()) return texture;
    for (const Camera* camera : Camera::All()) {
        if (camera->Obj().Name() == batch.camera) return renderer.CameraTexture(*camera);
    }
    return 0;
}

void WidgetPass::Draw() {
    if (list.indices.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    glUniform2f(program.Uniform("screen"), float(Screen::Width()), float(Screen::Height()));
    // All batches share one upload and draw their own index ranges in list order, so later ones
    // land on top.
    triangles.Upload(std::as_bytes(std::span(list.vertices)), list.indices, GL_STREAM_DRAW);
    for (const PaintList::Batch& batch : list.batches) {
        const GLuint picture = TextureOf(batch);
        if (picture == 0 || batch.indexCount == 0) continue;
        glBindTexture(GL_TEXTURE_2D, picture);
        triangles.Draw(batch.firstIndex, batch.indexCount);
    }
}

}  // namespace ferro
