#include "game/core/scenes_loader.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "game/data/worlds_data.h"
#include "game/match/game_core.h"

namespace ferro {
namespace {

Routine LoadAndReport(std::string name, OnSceneLoaded callback) {
    Scenes::Load(name);
    while (Scenes::IsLoading()) co_await NextFrame();
    // Of two loads asked for in one frame only the later happens, and only its caller may go on.
    if (callback && Scenes::Current() == name) callback();
}

}  // namespace

FERRO_COMPONENT(CoreChecker);

void ScenesLoader::LoadScene(std::string name, OnSceneLoaded callback) {
    StartRoutine(LoadAndReport(std::move(name), std::move(callback)));
}

std::string ScenesLoader::GetArenaLevel() {
    return GameCore::CurrentArenaData->sceneName;
}

std::string ScenesLoader::GetRandomLevel() {
    if (Core::FirstLaunch) return TutorialScene;
    const char* level = Random::Pick(GameLevels);
    Log::Info("{}", level);
    return level;
}

void CoreChecker::OnCreate() {
    if (!Core::GameData) Scenes::Load(ScenesLoader::First);
}

}  // namespace ferro
