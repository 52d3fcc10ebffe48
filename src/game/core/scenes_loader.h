#pragma once

#include "game/core/core.h"

namespace ferro {

// Loads scenes by name and reports when they are up.
class ScenesLoader : public Component {
public:
    static constexpr const char* First = "First";
    static constexpr const char* Preload = "Preload";
    static constexpr const char* Lobby = "Lobby";
    static constexpr const char* Level1 = "Level1";
    static constexpr const char* Level2 = "Level2";
    static constexpr const char* Arena0 = "World1_Arena0";
    static constexpr const char* Arena1 = "World1_Arena1";
    static constexpr const char* ResetScene = "Reset";
    static constexpr const char* TutorialScene = "TutorialScene";
    static constexpr std::array GameLevels{Level1, Level2, Arena0, Arena1};

    void LoadScene(std::string name, OnSceneLoaded callback = {});
    // The scene of the arena that is to be played.
    static std::string GetArenaLevel();
    // The scene of a match outside a world run.
    static std::string GetRandomLevel();
};

// Sends a scene that was started without the core back to the first one.
class CoreChecker : public Component {
    void OnCreate() override;
};

}  // namespace ferro
