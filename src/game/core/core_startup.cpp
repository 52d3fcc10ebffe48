// From the first frame to the lobby. The order is binding: later steps rely on what earlier ones made, and the large
// ones each get a frame of their own so that the loading screen keeps moving.
#include "engine/assets/json.h"
#include "engine/base/log.h"
#include "engine/os/prefs_store.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "game/audio/audio_manager.h"
#include "game/combat/input/player_input.h"
#include "game/core/core.h"
#include "game/core/global_events.h"
#include "game/core/local_settings.h"
#include "game/core/scenes_loader.h"
#include "game/core/time_manager.h"
#include "game/core/utils.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/data/weapons_data.h"
#include "game/localization/localization.h"
#include "game/match/game_core.h"
#include "game/match/room_connection.h"
#include "game/monetization/ads_manager.h"
#include "game/monetization/app_store.h"
#include "game/profile/player_data.h"
#include "game/progression/miner_manager.h"
#include "game/progression/quests_manager.h"
#include "game/services/ach_manager.h"
#include "game/services/analytics.h"
#include "game/services/auth_manager.h"
#include "game/services/leaderboards_manager.h"
#include "game/ui/frame_widgets.h"
#include "game/ui/popups/simple_popups.h"
#include "game/ui/ui_core.h"
#include "platform/phone/phone.h"
#include "platform/services.h"

namespace ferro {
namespace {

constexpr const char* kStartedBeforeKey = "fs";

Routine Frames(int count) {
    for (int i = 0; i < count; ++i) co_await NextFrame();
}

void LogVersionAndLaunch() {
    Log::Info("PLAYER VERSION {} {}", Core::Player->Version(), Core::FirstLaunch ? "True" : "False");
}

}  // namespace

// True as long as the key is missing; its value is not looked at. StartUp writes the key, and a
// progress reset deletes it, which makes the next start a first one again.
bool Core::firstStart() {
    return !PrefsStore::HasKey(kStartedBeforeKey);
}

void Core::OnStart() {
    StartRoutine(StartUp());
}

// Covers the part before the Preload scene. It ends by asking for that scene, and the load
// callback starts Preload, which needs objects that live in it.
Routine Core::StartUp() {
    constexpr float kSettleSeconds = 0.15f;
    BecomeInstance();
    GameCore::Reset();
    Utils::rng = Rng(Random::Cosmetic().Next());
    Ads = CreateInstance<AdsManager>();
    Ads->Init();
    while (!Ads->initialized) co_await NextFrame();

    Player->SetDefaults();
    LoadDesignAssets();
    // Has to be read before the next line writes the key. In the other order every start would
    // look like a later one.
    FirstLaunch = firstStart();
    PrefsStore::SetInt(kStartedBeforeKey, 1);
    co_await Seconds(kSettleSeconds);

    ActivateSocial();
    co_await Seconds(kSettleSeconds);
    Loader->LoadScene(ScenesLoader::Preload, [this] { StartRoutine(Preload()); });
}

// Runs at start-up and again whenever the app comes back from a pause. Without a social kit it
// does nothing; a kit that is already initialized is only activated, and otherwise activation
// waits for the reply to Initialize.
void Core::ActivateSocial() {
    Social* social = Services::social;
    if (!social) return;
    if (social->IsInitialized()) return social->ActivateApp();
    social->Initialize(
        [social] { social->IsInitialized() ? social->ActivateApp() : Log::Warning("the social kit did not start"); });
}

Routine Core::Preload() {
    // The namespace is spelled out because inside Core the bare name means the member, not the
    // type. The same holds for the other qualified types below.
    LocalSettings = std::make_shared<ferro::LocalSettings>();
    Localization = CreateInstance<ferro::Localization>();
    Localization->Init();
    co_await Frames(4);

    // The design tables are awaited before the profile is loaded further down.
    co_await GameData->Init();
    WeaponsData->Init();
    co_await GameSettings->Init();
    co_await Frames(2);

    // The stored profile has to be in before Init works on it, and WatchProfile starts only after
    // both.
    co_await Player->LoadLocal();
    Player->Init();
    WatchProfile();
    co_await Frames(2);

    // UICore is part of the Preload scene and is looked up, not created. A scene without it stops
    // the start here with a clear message instead of failing at the first use of UI.
    UI = Scenes::Find<UICore>();
    if (!UI) throw AssetError("Scenes/Preload.json: there is no UICore");
    co_await NextFrame();
    UI->InitReferences();
    co_await NextFrame();
    co_await CheckAdsAndConsent();
}

Routine Core::CheckAdsAndConsent() {
    // The wait adds up frame times and gives up after 4 seconds, whether the ads are ready or not.
    // The flag is tested first, so ads that are already initialized leave waited at 0.
    constexpr float kPatienceSeconds = 4;
    float waited = 0;
    while (!Ads->initialized && (waited += Clock::Delta()) <= kPatienceSeconds) co_await NextFrame();
    Log::Info("{} {} {}", waited, Ads->initialized, EnumName(Ads->gdprStatus));

    // Everything after this point hangs on this callback. Where consent applies, the managers and
    // the login wait until the consent window calls it; elsewhere it runs at once. It captures
    // nothing, since Ads and Instance are reached as static members.
    const auto onConsent = [] {
        Ads->StartAdsLoading();
        StartRoutineGlobal(Instance->CreateManagers());
    };
    Ads->gdprStatus == ConsentState::Applies ? UI->gdpr->Show(onConsent) : onConsent();
}

// Creates the managers in one go, then initializes them one per frame. The two steps are kept
// apart so that an Init can reach the other managers, whatever their order above. GlobalEvents
// needs no pointer here, as its events are static.
Routine Core::CreateManagers() {
    Auth = CreateInstance<AuthManager>();
    CreateInstance<InputManager>();
    CreateInstance<GlobalEvents>();
    Connection = CreateInstance<RoomConnection>();
    Store = CreateInstance<AppStore>();
    Audio = CreateInstance<AudioManager>();
    Leaderboards = CreateInstance<LeaderboardsManager>();
    Quests = CreateInstance<QuestsManager>();
    Time = CreateInstance<TimeManager>();
    LobbyAutoActions = CreateInstance<ferro::LobbyAutoActions>();
    Achivements = CreateInstance<AchManager>();
    Vibrator = Services::vibrator;
    PeriodicAds = CreateInstance<ferro::PeriodicAds>();
    Analytics = CreateInstance<ferro::Analytics>();
    EnergyManager = CreateInstance<ferro::EnergyManager>();
    MinerManager = CreateInstance<ferro::MinerManager>();
    co_await Frames(2);

    UI->InitUIs();
    co_await NextFrame();
    Store->Init();
    co_await NextFrame();
    Audio->Init();
    co_await NextFrame();
    LobbyAutoActions->Init();
    co_await NextFrame();
    Achivements->Init();
    co_await NextFrame();

    // Saving on a timer begins before the login, so it does not depend on how the login ends.
    StartSaveTimer();
    Connect();
}

void Core::Connect() {
    Log::Info("PLAYER VERSION {}", Player->Version());
    authBackend();
    UI->SetState(UIState::Loading);
}

// A failed login leads to the lobby too: the game then runs offline.
void Core::authBackend() {
    // Cleared for each new login. If it is set while the login is under way, the completed login
    // no longer leads to the lobby.
    Instance->isBackendAuthBackgrounded = false;
    Auth->OnAuthComplete.Subscribe(Instance.Get(), [](bool) {
        // Unsubscribes first, so that a later login does not prepare the lobby a second time.
        Auth->OnAuthComplete.Unsubscribe(Instance);
        if (!Instance->isBackendAuthBackgrounded) PrepareLobby();
    });
    Auth->Authenticate();
}

void Core::PrepareLobby() {
    // A profile with this many changes has been played, even if it came from the cloud to a fresh install.
    constexpr int64_t kPlayedVersion = 5;
    constexpr float kLeaveSeconds = 0.2f;
    Analytics::LoginEvent();
    LogVersionAndLaunch();
    // With version 5 on a fresh install the player goes to the lobby; with version 4 a first
    // launch still goes to the tutorial. This must come before the delayed choice below, which
    // reads FirstLaunch.
    if (Player->Version() >= kPlayedVersion) FirstLaunch = false;
    Time->Init();
    Player->Equipment().OptimizeIds();
    Player->Equipment().CheckCurrentEquip();
    Player->CheckLeagueComplete();
    Player->CheckNotAvailableSkins();
    LogVersionAndLaunch();

    WaitBefore(kLeaveSeconds, [] {
        LogVersionAndLaunch();
        if (!FirstLaunch) return GoToLobby();
        // Set before the game is requested. GoToTheFirstEasyGame picks the IO mode, and since
        // FirstLaunch is still true, GetRandomLevel then returns the tutorial scene.
        GameCore::TutorialGame = true;
        GoToTheFirstEasyGame();
    });
}

// A paused app may be ended by the system without another call, so a requested save is written
// now. Coming back activates the social kit again.
void Core::OnAppPause(bool paused) {
    paused ? WriteRequestedSave() : ActivateSocial();
}

void Core::OnAppQuit() {
    WriteRequestedSave();
}

}  // namespace ferro
