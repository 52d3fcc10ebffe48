#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

class Reward;

// One card of a call: it flies in face down and is turned by a tap.
class PortalCardUI : public Component {
public:
    void Load(ComponentFields& f) override;
    void SetReward(const Reward& reward);
    // Does nothing to a card that is not lying face down.
    void Open();

private:
    void OnCreate() override;
    void OnDisable() override { faceDown = false; }
    Routine FlyIn();

    Ref<Button> openBtn;
    Ref<Object> newHero, heroCard, closed, closedContainer;
    Ref<Text> heroNameField;
    Ref<Image> heroIcon, bgImage, qualityGlow;
    Ref<Animation> fadeIn;
    Ref<Sparkles> openParticles;
    bool faceDown = false;
};

// The hero portal: one, five or ten cards for crystals, ads or gems. The cards are in the profile once the call is
// paid; turning them is only for show.
class UISkinsPortal : public UIBase {
public:
    enum class Mode { Buttons, Common, Ads, Ultra };

    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;
    void Hide() override;

    void SetMode(Mode mode);
    void OnSpawnCard();
    void cardOpened();

private:
    using Cards = std::vector<Ref<PortalCardUI>>;

    void updateUI();
    void onUltraCall();
    void onWatchAd();
    // The card at `newHeroIndex`, if any, is a hero that the player does not have yet.
    void Deal(Mode mode, const Cards& cards, int newHeroIndex = -1);
    void ShowSpreadButtons();

    int64_t rewardAdsPrice = 5;
    int64_t ultraCallPrice = 100;
    int cardsNumberToOpen = 0;
    Ref<Button> adsPortalCrystalsBtn, commonCallBtn, adsCallBtn, ultraCallBtn, openAllBtn, closeBtn;
    Ref<Object> ultraCallHardBtn;
    Ref<Text> adsCallProgressField, ultraCallPriceField, commonCallPriceField;
    Ref<Image> adsCallProgressImage;
    Ref<Object> buttonsContainer, commonCardsContainer, adsCardsContainer, ultraCardsContainer, spreadButtons;
    Cards commonCards, adsCards, ultraCards;
    Ref<Animation> portalSpawnAnimation;
    Ref<Sparkles> portalSpawnParticles;
};

}  // namespace ferro
