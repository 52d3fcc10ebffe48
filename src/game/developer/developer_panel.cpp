/*
 * Handles the developers' shortcuts: a hidden panel, buttons that jump into an arena, a version
 * label and a typeface search. Both ways out of the current scene, to the capture scene and to an
 * arena, pass through LeaveScene before they ask for the next one. An arena jump first stores its
 * mode and arena in GameCore's static fields, because the GameCore of the new scene reads them
 * when it is created. The label and the search stand apart from this and work on the texts of the
 * scene they are in.
 */
#include "game/developer/developer_panel.h"

#include "engine/base/log.h"
#include "engine/os/app.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "game/core/scenes_loader.h"
#include "game/match/game_core.h"
#include "game/match/island.h"
#include "game/match/room_connection.h"
#include "game/progression/quests_manager.h"
#include "game/ui/lobby/lobby_character_manager.h"
#include "game/ui/lobby/ui_settings.h"
#include "game/ui/screen_tools.h"

namespace ferro {
namespace {

// Whatever is on screen, the lobby or a match, is left as the start of a match leaves it.
void LeaveScene() {
    LobbyCharacterManager::CleanBeforeExit();
    // Without a match there is no GameCore instance, and this call then just empties the list of
    // crystals, so LeaveScene works from the lobby too.
    GameCore::CleanBeforeExit();
    Core::UI->Obj().GetInChildren<UIDeveloperPanel>()->Hide();
    Core::UI->settings->Hide();
    Core::UI->SetState(UIState::Loading);
}

}  // namespace

FERRO_COMPONENT(UIDeveloperPanel);
FERRO_COMPONENT(DebugSceneButton);
FERRO_COMPONENT(ApplicationVersion);
FERRO_COMPONENT(FontFinder);
FERRO_COMPONENT(TestCompression);

void UIDeveloperPanel::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.BindOptional("opener", opener);
    f.Bind("captureBtn", captureBtn);
}

void UIDeveloperPanel::Init() {
    if (opener) opener->onClick.Subscribe(this, &UIDeveloperPanel::CountTap);
    captureBtn->onClick.Subscribe(this, &UIDeveloperPanel::OpenCaptureScene);
}

void UIDeveloperPanel::CountTap() {
    constexpr int kTapsToOpen = 7;
    constexpr double kLongestGap = 0.6;
    // The gap is measured from the previous tap, not from the first of the run. Taps at 10.0, 10.5
    // and 11.0 count 1, 2, 3; one at 12.0 comes 1.0 after the last and starts again at 1.
    taps = Clock::Now() - std::exchange(lastTapTime, Clock::Now()) <= kLongestGap ? taps + 1 : 1;
    // Equality makes an eighth quick tap do nothing, and a seventh tap outside the lobby is lost
    // until a new run is made.
    if (taps == kTapsToOpen && Core::UI->State() == UIState::Lobby) Show();
}

// That state shows nothing but the back button, which leads to the lobby.
void UIDeveloperPanel::OpenCaptureScene() {
    LeaveScene();
    Core::Loader->LoadScene("Developer", [] { Core::UI->SetState(UIState::ConnectingToGame); });
}

void DebugSceneButton::Load(ComponentFields& f) {
    Ref<Button> button;
    f.BindOwn(button);
    button->onClick.Subscribe(this, [worldId = f.Get("worldId", -1), arenaIndex = f.Get("arenaIndex", -1)] { Core::StartRoutineGlobal(Jump(worldId, arenaIndex)); });
}

Routine DebugSceneButton::Jump(int worldId, int arenaIndex) {
    // A button with neither field set goes to this fixed arena; with just one of them missing, the
    // -1 goes on to the check below.
    if (worldId == -1 && arenaIndex == -1) {
        worldId = 3;
        arenaIndex = 0;
        MapColor::mapIndex = 1;
    }
    const WorldData* world = Core::GameData->Worlds.GetWorld(worldId);
    // The cast turns an index of -1 into a huge number, so one comparison rejects both negative
    // and too large indices. Nothing has been changed in GameCore or on screen by then.
    if (!world || size_t(arenaIndex) >= world->arenas.size()) co_return Log::Error("world {} has no arena {}", worldId, arenaIndex);
    GameCore::TargetGameMode = GameMode::Arena;
    GameCore::CurrentArenaData = &world->arenas[size_t(arenaIndex)];
    LeaveScene();
    Log::Info("Connected waitAndStartGame");
    co_await Seconds(0.5f);
    Core::Quests->ResetOneGameQuests();
    Core::LoadGameScene(GameCore::CurrentArenaData->sceneName, [] {
        Core::UI->SetState(UIState::ConnectingToGame);
        Core::Connection->JoinRoom();
    });
}

void ApplicationVersion::Load(ComponentFields& f) { f.BindOwn(label); }

void ApplicationVersion::OnCreate() { label->SetText(fmt::format("Version {}", App::Version())); }

void FontFinder::Load(ComponentFields& f) {
    f("font", font);
    f("newFont", newFont);
    f("check", check);
    f("replace", replace);
}

void FontFinder::OnFrame(float) {
    if (!check && !replace) return;
    for (Text* text : Scenes::FindAll<Text>()) {
        if (text->OwnFace() != font) continue;
        Log::Info("{}", text->Obj().Name());
        if (replace) text->SetOwnFace(newFont);
    }
    check = replace = false;
}

}  // namespace ferro
