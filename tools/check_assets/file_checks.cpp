// Every file loads.
#include "check_assets/checks.h"
#include "engine/anim/clip.h"
#include "engine/assets/assets.h"
#include "engine/render/bitmap.h"
#include "engine/scene/blueprint.h"
#include "game/localization/localization.h"

namespace ferro {
namespace {

// Each file is an item of its own, so one that throws does not stop the rest. The names come
// without their extension, which is why the callers add one where a path is needed.
void ForEachAsset(const char* folder, const char* extension, const std::function<void(const std::string&)>& check) {
    for (const std::string& name : Assets::List(folder, extension)) CheckItem([&] { check(name); });
}

void BuildTree(const std::string& name) {
    // The callback has nothing to look at: building the tree is the test.
    Blueprint::Load(name)->Inspect([](Object&) {});
}

void CheckFiles() {
    ForEachAsset("Templates", ".json", BuildTree);
    ForEachAsset("Screens", ".json", [](const std::string& name) { BuildTree("Screens/" + name); });
    ForEachAsset("Scenes", ".json", [](const std::string& name) { BuildTree("Scenes/" + name); });
    ForEachAsset("Animations", ".json", [](const std::string& name) { Clip::Load(Json().WithString(name)); });
    // Lists the .svg files but loads the .png of the same name, so a drawing without its picture
    // is found.
    ForEachAsset("Icons", ".svg",
                 [](const std::string& name) { Bitmap::Load(Assets::PathOf("Icons/" + name + ".png")); });
    Localization::ParseTable(Assets::ReadFile(Localization::kTableFile));
}

const bool kRegistered = RegisterCheck(CheckFiles);

}  // namespace
}  // namespace ferro
