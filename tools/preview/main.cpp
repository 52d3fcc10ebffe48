// Draws templates side by side, or a whole scene, into a PNG file: the quick way to look at a model or an arena.
#include "engine/anim/animator.h"
#include "engine/assets/tree_form.h"
#include "engine/base/strings.h"
#include "engine/os/app.h"
#include "engine/os/window.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/blueprint.h"
#include "support.h"

namespace ferro {
namespace {

constexpr const char* kUsage = R"(usage: preview [OPTION VALUE]... OUT.png TEMPLATE...
  --size WxH      of the picture (1280x720)
  --height M      metres that the picture is high (fitted; 14 as in battle for a scene)
  --at X,Z        the place on the ground to look at (0,0)
  --pitch DEG     of the camera (50); below 30, models are drawn as close-ups
  --turn DEG      the yaw of each template (200)
  --cell M        metres between the templates (3)
  --time S        seconds to let pass first (0.5)
  --speed M       metres a second that each template has moved forward meanwhile, for trails (0)
  --set A,B       animator parameters to set, or hidden children to show
  --icons PX      draws each template's icon in place of its model
A name that ends in "/" stands for the whole folder; "Scenes/Lobby" is a scene. Game components do not run.)";

class Options {
public:
    explicit Options(std::vector<std::string>& arguments) {
        // Takes pairs off the front of the caller's list, leaving the output file and the
        // templates. A pair is taken only if something follows it. An option given twice keeps its
        // last value.
        for (; arguments.size() > 2 && arguments[0].starts_with("--");
             arguments.erase(arguments.begin(), arguments.begin() + 2)) {
            values[arguments[0].substr(2)] = arguments[1];
        }
    }
    std::string Text(std::string_view name, std::string fallback) const {
        const auto found = values.find(name);
        return found != values.end() ? found->second : fallback;
    }
    float Number(std::string_view name, float fallback) const {
        // The fallback goes through text like a given value. A value that does not start with a
        // number throws.
        return std::stof(Text(name, std::to_string(fallback)));
    }

private:
    StringMap<std::string> values;
};

// Copies only what shows: the game's own components need a running game.
Json LooksOnly(const Json& node) {
    constexpr std::string_view kLooks[] = {"Mesh",     "GroundShadow", "ParticleSystem", "Trail",
                                           "Lighting", "Animation",    "Animator",       "Spin"};
    // Rebuilds the node member by member, going down into the children. Keys with a small first
    // letter are kept as plain fields; those with a capital are components and stay only if listed
    // above.
    std::vector<Json::Member> members;
    for (const auto& [key, value] : node.Members()) {
        if (key == "children") {
            std::vector<Json> children;
            for (const Json& child : value.Items()) children.push_back(LooksOnly(child));
            members.push_back({key, value.WithItems(children)});
        } else if (!std::isupper(key[0]) || std::ranges::count(kLooks, key)) {
            members.push_back({key, value});
        }
    }
    return node.WithMembers(members);
}

Object& Place(const std::string& name, const Options& options) {
    Object& object = std::make_shared<Blueprint>(LooksOnly(ExpandTemplate(name)))->Instantiate();
    const std::string wanted = options.Text("set", "");
    for (const std::string_view word : Split(wanted, ',')) {
        // Without the option the text is empty, and an empty word must name neither a parameter
        // nor a child.
        if (word.empty()) continue;
        // Each word is tried both ways, as an animator parameter and as a child's name, so one
        // option serves both.
        if (Animator* animator = object.GetInChildren<Animator>()) animator->SetBool(std::string(word).c_str(), true);
        if (Object* child = object.Find(word)) child->SetActive(true);
    }
    return object;
}

Bitmap IconSheet(Renderer& renderer, const std::vector<std::string>& names, int size, int width) {
    // Whole icons only: a width of 1280 and icons of 200 give 6 columns and a sheet 1200 wide, and
    // 7 names then need 2 rows. An icon wider than the picture still gets one column.
    const int columns = std::max(width / size, 1);
    Bitmap sheet(columns * size, (int(names.size()) + columns - 1) / columns * size);
    for (int i = 0; i < int(names.size()); ++i) {
        const Bitmap icon = renderer.CapturePortrait(names[size_t(i)], size);
        // Copies one row of pixels at a time, four bytes to a pixel, as the sheet's rows are
        // longer than the icon's.
        for (int y = 0; y < size; ++y)
            std::copy_n(icon.At(0, y), size * 4, sheet.At(i % columns * size, i / columns * size + y));
    }
    return sheet;
}

Bitmap Stage(Engine& engine, Renderer& renderer, const std::vector<std::string>& names, const Options& options) {
    // The first name decides for all of them.
    const bool isScene = names[0].starts_with("Scenes/");
    const float pitch = options.Number("pitch", 50), cell = options.Number("cell", 3);
    const float aspect = Screen::Size().x / Screen::Size().y;
    // Picks a grid about as wide for its height as the picture. Six templates at 16:9 give a root
    // of 3.27, so 4 columns and 2 rows. The cap keeps a single template from getting an empty
    // second column.
    const int columns = std::min(CeilToInt(std::sqrt(float(names.size()) * aspect)), int(names.size()));
    const int rows = (int(names.size()) + columns - 1) / columns;

    Camera& camera = Object::Create("camera").Add<Camera>();
    // The camera's size is half the height it shows. For 4 columns and 2 rows of 3 m at 16:9 the
    // width decides: 4 / 1.78 is 2.25 cells, so 6.75 m high and a size of 3.375.
    camera.size = options.Number("height", isScene ? 14 : cell * std::max(float(rows), float(columns) / aspect)) / 2;
    camera.background = Color::FromBytes(0x7c, 0xc6, 0x54);
    camera.closeUp = pitch < 30;
    camera.outline = camera.closeUp ? 0.02f : camera.outline;
    camera.farPlane = 400;
    // Templates are looked at a little above the ground, so that standing models sit nearer the
    // middle.
    Vec3 focus = isScene ? kZero : kUp * cell * 0.3f;
    // Fills in only the numbers it can read: with no option the focus stays as it is, and "5"
    // moves just x.
    std::sscanf(options.Text("at", "").c_str(), "%f,%f", &focus.x, &focus.z);
    camera.Obj().SetRotation(Euler({pitch, 0, 0}));
    // Backs off along the line of sight, further for a taller view, so that the camera stays in
    // front of what it shows.
    camera.Obj().SetPosition(focus - camera.Obj().Forward() * std::max(30.f, camera.size * 2));

    // Rows step back on the ground, or up the picture when the ground is seen too flatly.
    const Vec3 rowStep = camera.closeUp ? camera.Obj().Up() : kForward / std::sin(pitch * kDegToRad);
    const float seconds = options.Number("time", 0.5f), speed = options.Number("speed", 0);
    std::vector<Ref<Object>> objects;
    for (int i = 0; i < int(names.size()); ++i) {
        Object& object = *objects.emplace_back(&Place(names[size_t(i)], options));
        if (isScene) continue;
        // Centres the grid on the origin: 4 columns run from -1.5 to 1.5 and 2 rows from 0.5 to
        // -0.5, with the first row at the back.
        const Vec2 place = Vec2(i % columns, -(i / columns)) - Vec2(columns - 1, 1 - rows) * 0.5f;
        object.SetRotation(Euler({0, options.Number("turn", 200), 0}));
        // Starts each template behind its cell by the distance it will travel, so it arrives there
        // for the picture: at 4 m/s for 0.5 s it starts 2 m back. The rotation has to be set
        // first, since Forward follows from it.
        object.SetPosition((kRight * place.x + rowStep * place.y) * cell - object.Forward() * speed * seconds);
    }
    constexpr float kFrame = 1.f / 60;
    // Half a second is 30 frames; a time of 0 draws the templates as they were placed.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
        for (Object* object : objects) object->SetPosition(object->Position() + object->Forward() * speed * kFrame);
        engine.Frame(kFrame);
    }
    renderer.CaptureFrame();
    // Read before the camera capture below, so the counts belong to the frame captured just above.
    fmt::print("{} triangles in {} draw calls\n", renderer.LastFrame().triangles, renderer.LastFrame().drawCalls);
    return renderer.CaptureCamera(camera);
}

int Preview(std::vector<std::string> arguments) {
    const Options options(arguments);
    std::vector<std::string> names;
    // The first argument is the output file, so the templates start at 1.
    for (size_t i = 1; i < arguments.size(); ++i) {
        // A name ending in a slash is no template itself; the loop below adds the folder's
        // contents with the folder's name in front.
        if (!arguments[i].ends_with('/')) names.push_back(arguments[i]);
        for (const std::string& name : Assets::List("Templates/" + arguments[i], ".json"))
            names.push_back(arguments[i] + name);
    }
    // Also catches a missing output file and a folder without templates. Stage reads the first
    // name and divides by the column count, so the list must not be empty beyond here.
    if (names.empty()) return fmt::print("{}\n", kUsage), 1;

    // Declared before the engine, so it is destroyed after it and the data folder exists for as
    // long as the engine does.
    const TemporaryFolder data;
    EngineOptions engineOptions;
    engineOptions.dataFolder = data.path;
    ParseSize(options.Text("size", "1280x720"), engineOptions);
    const Window window(Window::Mode::Offscreen, "preview", 16, 16);
    Engine engine(engineOptions);
    Renderer renderer;
    const int iconSize = RoundToInt(options.Number("icons", 0));
    // Icons take only the picture's width; the height of the sheet follows from their number.
    const Bitmap picture = iconSize > 0 ? IconSheet(renderer, names, iconSize, engineOptions.width)
                                        : Stage(engine, renderer, names, options);
    return picture.SavePng(arguments[0]) ? 0 : 1;
}

}  // namespace
}  // namespace ferro

int main(int argc, char** argv) {
    return ferro::RunTool(argc, argv, ferro::Preview);
}
