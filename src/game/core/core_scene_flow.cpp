// The two roads between the lobby and a battle.
#include "engine/base/log.h"
#include "game/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/scenes_loader.h"
#include "game/match/game_core.h"
#include "game/match/room_connection.h"
#include "game/profile/player_data.h"
#include "game/progression/quests_manager.h"
#include "game/services/analytics.h"
#include "game/services/auth_manager.h"
#include "game/ui/lobby/lobby_character_manager.h"
#include "game/ui/popups/simple_popups.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

// Clears the lobby characters and the old match first, then gives the loading screen 0.3 s before
// the heavier scene load starts. The room is joined from the load callback, so JoinRoom runs only
// once the battle scene is up.
Routine waitAndStartGame() {
    constexpr float kCurtainSeconds = 0.3f;
    LobbyCharacterManager::CleanBeforeExit();
    GameCore::CleanBeforeExit();
    Log::Info("Enter waitAndStartGame isOnline=False");
    Core::UI->SetState(UIState::Loading);
    co_await Seconds(kCurtainSeconds);
    Core::Quests->ResetOneGameQuests();
    Core::LoadGameScene([] { Core::Connection->JoinRoom(); });
}

void SetUpLobby() {
    Core::Quests->UpdateDailyQuests(Core::Player->QuestsProgress());
    Core::UI->SetState(UIState::Lobby);
    Core::Audio->PlayLobbyTheme();
    // Both conditions must hold: a first launch that already has a level reports nothing.
    if (Core::Player->Balance().Level == 0 && Core::FirstLaunch) {
        Log::Info("LOBBY sent");
        Analytics::GetLevel(1);
    }
    Core::Auth->UpdatePlayerName();
}

}  // namespace

// Records the request before the routine starts. Online and offline games take the same path from
// here.
void Core::StartGame(bool isOnline) {
    IsLastRequestedGameOnline = isOnline;
    StartRoutineGlobal(waitAndStartGame());
}

void Core::GoToTheFirstEasyGame() {
    GameCore::TargetGameMode = GameMode::IO;
    StartGame(false);
}

// Only the Arena mode uses the scene of the current arena. Other modes go through GetRandomLevel,
// which gives the tutorial scene on a first launch.
void Core::LoadGameScene(OnSceneLoaded callback) {
    const bool inWorld = GameCore::TargetGameMode == GameMode::Arena;
    LoadGameScene(inWorld ? ScenesLoader::GetArenaLevel() : ScenesLoader::GetRandomLevel(), std::move(callback));
}

void Core::LoadGameScene(std::string sceneName, OnSceneLoaded callback) {
    constexpr float kMusicGapSeconds = 0.5f;
    Loader->LoadScene(std::move(sceneName), [callback = std::move(callback)] {
        // The caller's callback may be empty, hence the test. It runs before the music changes,
        // and the battle theme follows the pause of the lobby theme by half a second.
        if (callback) callback();
        Audio->PauseLobbyTheme();
        WaitBefore(kMusicGapSeconds, [] { Audio->PlayBattleTheme(); });
    });
    UI->SetState(UIState::Loading);
}

void Core::LoadLobbyScene(OnSceneLoaded callback) {
    UI->quit->Hide();
    GameCore::CleanBeforeExit();
    UI->SetState(UIState::Loading);
    Loader->LoadScene(ScenesLoader::Lobby, [callback = std::move(callback)] {
        // The lobby is set up before the caller's callback, which can therefore count on the Lobby
        // state.
        SetUpLobby();
        if (callback) callback();
    });
}

// The short way, without hiding the quit window or cleaning up a match. PrepareLobby uses it at
// start-up.
void Core::GoToLobby() {
    Loader->LoadScene(ScenesLoader::Lobby, SetUpLobby);
}

}  // namespace ferro
