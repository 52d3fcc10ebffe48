#pragma once

#include "game/ui/ui_base.h"

namespace ferro {

class EquipSlotsUI;
class InstagramButton;
class OffersContainer;

// Shows how full the miner's chest is.
class ButtonMiner : public Component {
public:
    void Load(ComponentFields& f) override;
    void Init();

private:
    void OnEnable() override { updateTimer = 0; }
    void OnFrame(float deltaTime) override;

    Ref<Button> btn;
    Ref<Object> full;
    Ref<Text> counter;
    float updateTimer = 0;
};

// The main menu between matches, and the one road into a match.
class UILobby : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;

    // Starts the match that GameCore's mode and arena describe, a moment later.
    void StartTheGame(bool isOnline, bool silent);
    // These dim everything but the next step of the equipment tutorial.
    void SetTutorialOverlayShop();
    void SetTutorialOverlayEquip();

    bool lastIsOnline = true;

private:
    void OnStart() override;
    void onPlayerChanged();
    void HideTutorial();
    void ShowHint();

    Ref<Button> btnPlay, btnLeaderboards, btnQuests, btnShop, btnChangeHero, btnTrophy, btnSpellbook, btnPortal;
    Ref<Object> attentionQuests, trophyAttention, spellbookAttention, shopAlert;
    Ref<Object> freeMoneyAds;
    Ref<InstagramButton> instagramBtn;
    Ref<OffersContainer> offersContainer;
    Ref<Button> vipBtn;
    Ref<Object> tutorialOverlay, shopTutorialHand, equipTutorialHand, missionsTutorialHand;
    Ref<Text> tutorialText;
    Ref<Canvas> shopCanvas;
    Ref<EquipSlotsUI> equipSlots;
    Ref<ButtonMiner> minerBtn;
};

}  // namespace ferro
