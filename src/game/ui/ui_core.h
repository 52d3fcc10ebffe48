#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace ferro {

class UIAdsLoading;
class UIBack;
class UIBase;
class UILeaderboards;
class UILoader;
class UIMiner;
class UIRateUs;
class UISpellBook;
class UISpellInfo;
class UITrophyRoad;
class UIVip;

enum class UIState {
    Loading,
    Lobby,
    Game,
    BankSoft,
    BankHard,
    Leaderboards,
    Player,
    Quests,
    Settings,
    Disconnected,
    ConnectingToGame,
    GameRewards,
    GameSettings,
    GameMenu,
    BankFreeItems,
    GameModes,
    Weapons,
    Skins,
    Info,
    BossFightMenu,
    GameWorlds,
    Equip,
    BankEnergy,
    Bank,
    TrophyRoad,
    Spellbook,
    Portal,
};

template <class... States>
constexpr bool IsAnyOf(UIState state, States... states) {
    return ((state == states) || ...);
}

// The root of all screens, kept for the whole run. Its state decides which full screens are shown; popups are shown
// by those who need them.
class UICore : public Component {
public:
    // Makes the root persistent and finds its screens.
    void InitReferences();
    void InitUIs();

    UIState State() const { return state; }
    // Also for the current state, which is then applied again.
    void SetState(UIState newState);
    // False while something covers the match that the stick must not steer through.
    bool GameInputAvailable() const;
    // What the back key and the back button do.
    void BackAction();

    Event<UIState> onStateChanged;

    Ref<UILoader> loader;
    Ref<UIBack> back;

    Ref<UIAdsLoading> loadingAds;
    Ref<UILeaderboards> leaderboards;
    Ref<UIMiner> miner;
    Ref<UIRateUs> rateUs;
    Ref<UISpellBook> spellBook;
    Ref<UISpellInfo> spellInfo;
    Ref<UITrophyRoad> trophyRoad;
    Ref<UIVip> vip;

private:
    void OnFrame(float deltaTime) override;
    template <class Screen>
    void Find(Ref<Screen>& screen);
    void ShowScreens();
    // Goes to `previous`, unless the screen uses up the press.
    void Leave(UIBase& screen, UIState previous);

    UIState state = UIState::Loading;
};

}  // namespace ferro
