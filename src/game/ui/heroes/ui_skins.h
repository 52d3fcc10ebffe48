/*
 * Declares a screen that pairs a list of hero cards with the details of one chosen hero: name and
 * stats, perks, level or card progress, and the ways to pay. The screen finds its hero through
 * chosenSkinId and Hero(). A card exposes its itemId and button, while its pictures and texts stay
 * private, so their look can change only through the card's own methods.
 */
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "game/ui/ui_base.h"

namespace ferro {

// The header uses these two types just through Ref handles and a reference, so a declaration is
// enough here.
class AbilityUIItem;
struct SkinData;

// One hero's card in the list.
class UISkinItem : public Component {
public:
    void Load(ComponentFields& f) override;
    void Refresh(bool chosen);

    int itemId = 0;
    Ref<Button> btn;

private:
    Ref<Image> bgImage, iconImage, progressCardsImage;
    Ref<Object> bgChosenImage, cardIcon;
    Ref<Text> qualityField, skinLevel, cardsNumberField;
    Color completeCards, progressCards;
};

// The hero collection: look at a hero, buy one, level one up and rank it up with cards. Looking at an owned hero
// chooses it.
class UISkins : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void TriggerInAppUnlock(int unlockedSkinId);

private:
    // Returns a reference, not a copy, so the result must not outlive the data behind it.
    const SkinData& Hero() const;
    void updateUI();
    void sortAndScroll();
    void updateHeroPerks();
    void updateHeroInfo();
    void updateProgress();
    void updatePurchase();
    void onBuyNow();
    void onInAppPurchase();
    void onLevelUp();
    void Celebrate();

    int chosenSkinId = 0;
    std::vector<Ref<UISkinItem>> items;
    Ref<UISkinItem> itemTemplate;
    Ref<ScrollView> sRect;

    Ref<Text> heroNameField, heroQualityField, levelField, healthField, damageField, moveSpeedField;
    Ref<Image> img;
    std::vector<Ref<Object>> particlesForQuality;
    std::vector<Ref<AbilityUIItem>> abilities;
    Ref<Sparkles> upgradeParticles;
    Ref<Animation> upgradeAnimation;

    Ref<Button> levelUpButton, portalBtn;
    Ref<Text> levelUpBtnTitle, levelUpPrice, levelProgressText, priceCardsField, levelUpTipField;
    Ref<Image> levelProgressImage;
    Ref<Object> iconCard, iconLevel, priceCards;
    Color cardFillColor, levelFillColor;

    Ref<Button> buyNowBtn, inAppPurchaseBtn;
    Ref<Text> buyNowPriceField, inAppPurchasePrice;
};

}  // namespace ferro
