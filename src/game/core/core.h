#pragma once

#include <functional>
#include <map>

#include "engine/base/action.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"

namespace ferro {

class AchManager;
class AdsManager;
class Analytics;
class AppStore;
class AudioManager;
class AuthManager;
class EnergyManager;
class GameData;
class IVibrator;
class LeaderboardsManager;
class LobbyAutoActions;
class LocalSettings;
class Localization;
class MinerManager;
class PeriodicAds;
class PlayerData;
class PoolController;
class QuestsManager;
class RoomConnection;
class ScenesLoader;
class TimeManager;
class UICore;
struct GameSettings;
struct WeaponsData;

using OnSceneLoaded = std::function<void()>;

// The hub of the game. One Core sits on a persistent object for the whole run; every manager, the game data, the
// settings and the profile are reached through its static fields. It also lends its lifetime to delayed actions,
// routines and the object pools.
class Core : public Component {
public:
    static inline bool FirstLaunch = false;
    static inline Ref<Core> Instance;
    static inline Ref<ScenesLoader> Loader;
    static inline Ref<UICore> UI;
    static inline Ref<AuthManager> Auth;
    static inline Ref<RoomConnection> Connection;
    static inline Ref<AppStore> Store;
    static inline Ref<AudioManager> Audio;
    static inline Ref<LeaderboardsManager> Leaderboards;
    static inline Ref<QuestsManager> Quests;
    static inline Ref<TimeManager> Time;
    static inline Ref<AdsManager> Ads;
    static inline Ref<ferro::LobbyAutoActions> LobbyAutoActions;
    static inline Ref<ferro::Localization> Localization;
    static inline Ref<AchManager> Achivements;
    static inline Ref<ferro::PeriodicAds> PeriodicAds;
    static inline Ref<ferro::Analytics> Analytics;
    static inline Ref<ferro::EnergyManager> EnergyManager;
    static inline Ref<ferro::MinerManager> MinerManager;
    static inline IVibrator* Vibrator = nullptr;
    static std::shared_ptr<PlayerData> Player;  // never null
    static inline std::shared_ptr<ferro::GameData> GameData;
    static inline std::shared_ptr<ferro::WeaponsData> WeaponsData;
    static inline std::shared_ptr<ferro::GameSettings> GameSettings;
    static inline std::shared_ptr<ferro::LocalSettings> LocalSettings;
    static inline bool IsLastRequestedGameOnline = false;

    // A save was handed to the backend manager and has not reported back.
    bool savePlayerDataInProgress = false;
    // The profile changed since the last save began.
    bool savePlayerDataRequest = false;

    // A manager, on a child of the core object that is named after its class.
    template <class T>
    static T* CreateInstance() {
        return &Object::Create(std::string(TypeName<T>()), &Instance->Obj()).template Add<T>();
    }

    // Runs `action` after this much game time; on the next frame at the earliest.
    static void WaitBefore(float seconds, Action action);
    // Runs `action` on the n-th frame from now; for 0, inside the call.
    static void WaitFrameBefore(int frames, Action action);
    // Calls `step` once a frame, from the next one on, until it returns false.
    static void Iterate(std::function<bool()> step);
    // Starts a routine that outlives the object that asked for it.
    static void StartRoutineGlobal(Routine routine);

    // Pools are known by their template's name, as in "Effects/Punch". A name without a pool logs an error.
    static void CreatePool(const std::string& templateName, int number);
    // An active copy at the top level, or null.
    static Object* GetFromPool(std::string_view name);
    template <class T>
    static T* GetFromPool(std::string_view name) {
        const Object* copy = GetFromPool(name);
        return copy ? copy->Get<T>() : nullptr;
    }
    static void ReturnToPool(Object& copy);

    // Tells the attribution service, which takes only texts.
    static void TrackEvent(const std::map<std::string, std::string>& values, std::string_view eventName);
    static void TrackAdWatched() { TrackEvent({}, "ad_watched"); }

    // Reads GameData, WeaponsData and GameSettings. Each still needs its Init.
    static void LoadDesignAssets();

    // Makes this component the hub and its object persistent.
    void BecomeInstance();
    // Logs in to the backend behind the loading screen, and goes on to the lobby or the tutorial.
    static void Connect();
    // No first start is recorded on this device.
    static bool firstStart();

    // Leaves for a match of GameCore::TargetGameMode. Matches are never online; the flag only reaches analytics.
    static void StartGame(bool isOnline);
    static void GoToTheFirstEasyGame();
    static void LoadGameScene(OnSceneLoaded callback);
    static void LoadGameScene(std::string sceneName, OnSceneLoaded callback);
    // From a match. The callback runs once the lobby is set up, so a state that it sets wins.
    static void LoadLobbyScene(OnSceneLoaded callback = {});
    // From the start-up.
    static void GoToLobby();

    // Lets profile changes lead to saves: a quarter of a second after the last one, and never during a match.
    void WatchProfile();
    void StartSaveTimer();
    // For the reset: what is still unsaved stays so.
    void StopSaving();
    // Forgets the stored flags of progress; settings and counters stay.
    static void DeleteAllStoredKeys();

private:
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    Routine StartUp();
    Routine Preload();
    static Routine CheckAdsAndConsent();
    Routine CreateManagers();
    static void authBackend();
    static void PrepareLobby();
    static void ActivateSocial();

    void onPlayerDataChanged();
    void RunSaveTimer(float deltaTime);
    void WriteRequestedSave() const;

    static PoolController* FindPool(std::string_view name);

    StringMap<Ref<PoolController>> pools;
    float savePlayerDataTimer = 0;
    bool isBackendAuthBackgrounded = false;
};

}  // namespace ferro
