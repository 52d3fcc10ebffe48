#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace ferro {

class EquipTutorial;
class UIAdsLoading;
class UIBack;
class UIBank;
class UIBase;
class UIChoosePerk;
class UIConfirmGameBonusAds;
class UIDeveloperMessage;
class UIDailyBonus;
class UIEquipItem;
class UIEquipUpgrade;
class UIGDPR;
class UIGame;
class UIGameMenu;
class UIGameRewardsArena;
class UIGameWorlds;
class UIInputTutorial;
class UIGeneralOffer;
class UILeaderboards;
class UILevelProgressEffect;
class UILevelUp;
class UILifeForAds;
class UILoader;
class UILobby;
class UIMiner;
class UIMoneyButtons;
class UINextArenaAlert;
class UINoMoney;
class UINoMoneyHard;
class UIOpenCase;
class UIPerkInfo;
class UIPlayerLevel;
class UIPopupConfirm;
class UIPopupQuit;
class UIQuests;
class UIRateUs;
class UIRewardPopup;
class UISettings;
class UISkinInfo;
class UISkins;
class UISkinsPortal;
class UISlotEquip;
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
    Ref<UIGame> battle;
    Ref<UILevelProgressEffect> levelProgressEffect;
    Ref<UIChoosePerk> choosePerk;
    Ref<UIConfirmGameBonusAds> confirmGameBonusAds;
    Ref<UIDeveloperMessage> developerMessage;
    Ref<UIGameMenu> gameMenu;
    Ref<UIInputTutorial> inputTutorial;
    Ref<UILifeForAds> lifeForAds;
    Ref<UINextArenaAlert> nextArenaAlert;
    Ref<UILobby> lobby;
    Ref<UIBank> bank;
    Ref<UISettings> settings;
    Ref<UIMoneyButtons> moneyButtons;
    Ref<UIPopupConfirm> confirm;
    Ref<UIRewardPopup> rewardPopup;
    Ref<UIPlayerLevel> playerLevel;
    Ref<UISkins> skins;
    Ref<UINoMoney> noMoney;
    Ref<UIOpenCase> openCase;
    Ref<UIPopupQuit> quit;
    Ref<UIGDPR> gdpr;
    Ref<UILevelUp> exp;
    Ref<UINoMoneyHard> noMoneyHard;
    Ref<UIGameWorlds> gameWorlds;
    Ref<UIGameRewardsArena> gameRewardsArena;
    Ref<UIEquipItem> equipItem;
    Ref<UIEquipUpgrade> equipUpgrade;
    Ref<UIPerkInfo> perkInfo;
    Ref<UISkinInfo> skinInfo;
    Ref<UISlotEquip> slotEquip;
    Ref<UISkinsPortal> skinsPortal;
    Ref<ferro::EquipTutorial> EquipTutorial;

    Ref<UIAdsLoading> loadingAds;
    Ref<UILeaderboards> leaderboards;
    Ref<UIMiner> miner;
    Ref<UIRateUs> rateUs;
    Ref<UISpellBook> spellBook;
    Ref<UISpellInfo> spellInfo;
    Ref<UITrophyRoad> trophyRoad;
    Ref<UIVip> vip;
    Ref<UIQuests> quests;
    Ref<UIDailyBonus> dailyBonus;
    Ref<UIGeneralOffer> generalOffer;

private:
    void OnFrame(float deltaTime) override;
    template <class Screen>
    void Find(Ref<Screen>& screen);
    void ShowScreens();
    bool CloseTopPopup();
    // Goes to `previous`, unless the screen uses up the press.
    void Leave(UIBase& screen, UIState previous);

    UIState state = UIState::Loading;
};

}  // namespace ferro
