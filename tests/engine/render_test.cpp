/*
 * Checks the shapes of built-in models, what a camera can see, and the pixels of finished frames.
 * Model and visibility checks need no window; the drawing tests first open an offscreen one and
 * then a renderer, and read colours from the captured bitmap. World positions are turned into
 * pixels through the camera, so the sampled points follow from the scene's measures.
 */
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/os/window.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace ferro {
namespace {

using RenderTest = EngineTest;

// A surface that is open or inside out anywhere does not enclose its true volume.
TEST(Model, PrimitivesAreClosedAndFaceOutward) {
    // Each part is paired with its volume. The capsule, 3 high with radius 1, is a cylinder of
    // height 1 and a full sphere: 3.14 + 4.19 = 7.33. The prism is a square of 4 with a notch of 1
    // cut out, times depth 1.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "bevel": 0.01, "mirror": true, "at": [5, 0, 0]})", 16},
        {R"({"sphere": 2, "sides": 96})", 4.19f},
        {R"({"dome": [2, 1, 2], "sides": 96})", 2.09f},
        {R"({"cylinder": 2, "sides": 96})", 6.28f},
        {R"({"cone": 2, "sides": 96})", 2.09f},
        {R"({"capsule": [2, 3, 2], "sides": 96})", 7.33f},
        {R"({"torus": 5, "thickness": 1, "sides": 96})", 6.28f},
        {R"({"tube": [[0, 0, 0, 1], [0, 0, 2, 1], [0, 0, 4, 1]], "sides": 96})", 12.57f},
        {R"({"prism": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "depth": 1})", 3},
    };
    for (const auto& [part, expected] : cases) {
        const auto model = Model::Load(Json::Parse(part, "test"), false);
        // The volume of a closed surface is the same from any origin. Moving the origin off the
        // shape's own planes and centre keeps a missing face there from adding nothing and going
        // unnoticed.
        const auto corner = [&](size_t i) { return model->vertices[model->solid[i]].position + Vec3(3, 2, 1); };
        float volume = 0;
        // Each triangle adds the signed volume of its tetrahedron with the origin, so one that
        // faces inward is subtracted.
        for (size_t i = 0; i < model->solid.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        EXPECT_NEAR(volume, expected, expected * 0.01f) << part;
    }
}

TEST_F(RenderTest, VisibilityNeedsNoDrawing) {
    const Camera& camera = *Build(R"({"at": [0, 10, -10], "turn": [45, 0, 0], "Camera": {"size": 5}})").Get<Camera>();
    Object& ball = Build(R"({"Mesh": {"sphere": 1}})");
    // Size 5 is half the view's height, so 360 pixels cover 5 units, 72 each, and x = 5 lands at
    // 640 + 360 = 1000. The view ends at 640 / 72 = 8.89: the ball of radius 0.5 still reaches in
    // from 9 (8.5) but not from 9.6 (9.1).
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen({5, 0, 0})), Vec2(1000, 360)), 0.1f);
    for (const auto& [x, seen] : {std::pair(0.f, true), {9.f, true}, {9.6f, false}}) {
        ball.SetPosition({x, 0, 0});
        EXPECT_EQ(ball.Get<Mesh>()->IsVisible(), seen) << x;
    }
}

TEST_F(RenderTest, DrawsSceneryModelsOutlinesAndShadows) {
    const Window window(Window::Mode::Offscreen, "test", 16, 16);
    Renderer renderer;
    const Camera& camera =
        *Build(R"({"at": [0, 20, 0], "turn": [90, 0, 0], "Camera": {"size": 4, "outline": 0.2}})").Get<Camera>();
    Object& ground = Build(R"({"Mesh": {"static": true, "checker": [40, 40], "color": "#00ff00", "glow": true}})");
    Build(R"({"at": [3, 2, 0], "Mesh": {"box": 2, "color": "#ff0000", "glow": true, "outline": true}})");
    Build(R"({"children": [{"GroundShadow": {"radius": 1}, "copies": [[-3, 0, 0], [-4, 0, 0]]}]})");

    Bitmap frame = renderer.CaptureFrame();
    // Reads the frame by reference, so it sees the new picture once the frame is captured again.
    const auto colorAt = [&](float x) {
        const uint8_t* pixel = frame.At(int(camera.WorldToScreen({x, 0, 0}).x), frame.height / 2);
        return Color::FromBytes(pixel[0], pixel[1], pixel[2]);
    };
    EXPECT_EQ(colorAt(0), (Color{0, 1, 0}));
    EXPECT_EQ(colorAt(3), (Color{1, 0, 0}));
    // The box ends at x = 4 and the outline is 0.2 wide, so 4.08 lies within the line.
    EXPECT_EQ(colorAt(4.08f), Lighting::Current().ink);
    EXPECT_LT(colorAt(-2.3f).g, 0.9f);
    // The shadows cover -4 to -2 and -5 to -3: -2.3 is under one of them, -3.5 under both.
    EXPECT_EQ(colorAt(-3.5f), colorAt(-2.3f)) << "two shadows are no darker than one";
    EXPECT_LT(renderer.LastFrame().triangles, 300u) << "most of the ground's 800 are off screen";

    ground.SetActive(false);
    frame = renderer.CaptureFrame();
    EXPECT_EQ(colorAt(0), kBlack);
}

// Sixty-four flags of 320x240 pixels need more room than the usual atlas has: the frame takes a larger one rather
// than lose the pictures it paints last.
TEST_F(RenderTest, WidgetsThatOverfillTheAtlasAreAllDrawn) {
    const Window window(Window::Mode::Offscreen, "test", 16, 16);
    Renderer renderer;
    const std::vector<std::string> flags = Assets::List("Icons/CountriesFlags", ".png");
    // The loop below indexes 64 names, so a shorter list has to stop the test here.
    ASSERT_GE(flags.size(), 64u);
    std::string children;
    for (size_t i = 0; i < 64; ++i) {
        children += fmt::format(R"({}{{"Box": {{"size": [320, 240]}}, "Image": {{"sprite": "CountriesFlags/{}"}}}})",
                                i ? "," : "", flags[i]);
    }
    Object& root = Build(R"({"Canvas": {}, "children": [)" + children + "]}");
    const auto middle = [&] {
        const Bitmap frame = renderer.CaptureFrame();
        const uint8_t* pixel = frame.At(640, 360);
        return Color::FromBytes(pixel[0], pixel[1], pixel[2]);
    };
    const Color onTop = middle();
    const std::span<Object* const> all = root.Children();
    // The flags lie on top of each other and the last is painted last. Shown alone it needs little
    // room, so its colour is the reference for the crowded frame taken before.
    for (Object* flag : all) flag->SetActive(flag == all.back());
    EXPECT_EQ(onTop, middle());
}

}  // namespace
}  // namespace ferro
