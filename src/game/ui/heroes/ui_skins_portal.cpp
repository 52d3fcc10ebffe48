/*
 * Sells hero cards and plays out their reveal. A paid call goes to Deal, which switches to that
 * call's group, rolls and grants a reward for each slot, and passes it to the card. The card waits
 * for its turn to appear, then reports through Core::UI->skinsPortal, and reports again when it is
 * turned. The screen counts the cards still face down and offers either the open-all or the close
 * button accordingly. Prices follow the player's balance between Show and Hide.
 */
#include "game/ui/heroes/ui_skins_portal.h"

#include "engine/anim/animation.h"
#include "game/ui/popups/simple_popups.h"
#include "game/ui/popups/ui_reward_popup.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(PortalCardUI);
FERRO_COMPONENT(UISkinsPortal);

namespace {

// An ad brings 10 crystals, so one watched ad covers one common call.
constexpr int kCommonCallPrice = 10;
constexpr int kUltraCallHardPrice = 50;
constexpr int kCrystalsForAd = 10;

// Callers deal cards only when this returns true, so the result must mean that the price was
// really taken.
bool Pay(MoneyType type, int64_t price, std::string_view call) {
    return Core::Player->SpendMoney(type, price, "portal", call);
}

}  // namespace

void PortalCardUI::Load(ComponentFields& f) {
    f.Bind("openBtn", openBtn);
    f.Bind("newHero", newHero);
    f.Bind("heroCard", heroCard);
    f.Bind("heroNameField", heroNameField);
    f.Bind("heroIcon", heroIcon);
    f.Bind("bgImage", bgImage);
    f.Bind("closed", closed);
    f.Bind("closedContainer", closedContainer);
    f.Bind("qualityGlow", qualityGlow);
    f.Bind("openParticles", openParticles);
    f.BindOwn(fadeIn);
}

void PortalCardUI::OnCreate() {
    openBtn->onClick.Subscribe(this, &PortalCardUI::Open);
}

void PortalCardUI::SetReward(const Reward& reward) {
    const SkinData& hero = Core::GameData->GetSkin(reward.valueInt);
    // Set for each deal and cleared by Open or OnDisable, so one deal allows at most one turn.
    faceDown = true;
    SetShown(true, closed);
    SetShown(false, closedContainer);
    SetShown(reward.type == RewardType::SkinUnlock, newHero);
    SetShown(reward.type != RewardType::SkinUnlock, heroCard);
    heroIcon->SetSprite(hero.icon);
    KeepTranslated(*heroNameField, [key = hero.NameKey()] { return Localization::Get(key); });
    bgImage->SetSprite(Icons().GetBackgroundByQuality(hero.quality));
    qualityGlow->color = openParticles->color = Core::GameSettings->GetQualityColor(hero.quality);
    fadeIn->Play("portal card default");
    StartRoutine(FlyIn());
}

Routine PortalCardUI::FlyIn() {
    constexpr float kSecondsApart = 0.15f;
    // The cards appear one after another: the first at once, the fifth, with index 4, after 0.6
    // seconds.
    co_await Seconds(float(Obj().SiblingIndex()) * kSecondsApart);
    Core::UI->skinsPortal->OnSpawnCard();
    fadeIn->Play("card portal fade in");
}

void PortalCardUI::Open() {
    constexpr int kSparkles = 18;
    // Reads and clears the flag in one step. A second tap leaves here, before cardOpened, so each
    // card lowers the screen's count only once.
    if (!std::exchange(faceDown, false)) return;
    // A card can be turned while it still waits to fly in; without this the fade-in would later
    // play over the turn.
    StopAllRoutines();
    SetShown(false, closed);
    SetShown(true, closedContainer);
    fadeIn->Play("portal card turn");
    openParticles->Emit(kSparkles);
    Core::UI->skinsPortal->cardOpened();
}

void UISkinsPortal::Load(ComponentFields& f) {
    UIBase::Load(f);
    f("rewardAdsPrice", rewardAdsPrice);
    f("ultraCallPrice", ultraCallPrice);
    f.Bind("adsPortalCrystalsBtn", adsPortalCrystalsBtn);
    f.Bind("commonCallBtn", commonCallBtn);
    f.Bind("adsCallBtn", adsCallBtn);
    f.Bind("ultraCallBtn", ultraCallBtn);
    f.Bind("ultraCallHardBtn", ultraCallHardBtn);
    f.Bind("adsCallProgressField", adsCallProgressField);
    f.Bind("adsCallProgressImage", adsCallProgressImage);
    f.Bind("commonCallPriceField", commonCallPriceField);
    f.Bind("ultraCallPriceField", ultraCallPriceField);
    f.Bind("buttonsContainer", buttonsContainer);
    // Each container name is bound twice: as the object that SetMode shows or hides, and as the
    // list of cards that Deal fills.
    f.Bind("commonCardsContainer", commonCardsContainer);
    f.Bind("commonCardsContainer", commonCards);
    f.Bind("adsCardsContainer", adsCardsContainer);
    f.Bind("adsCardsContainer", adsCards);
    f.Bind("ultraCardsContainer", ultraCardsContainer);
    f.Bind("ultraCardsContainer", ultraCards);
    f.Bind("spreadButtons", spreadButtons);
    f.Bind("openAllBtn", openAllBtn);
    f.Bind("closeBtn", closeBtn);
    f.Bind("portalSpawnAnimation", portalSpawnAnimation);
    f.Bind("portalSpawnParticles", portalSpawnParticles);
}

void UISkinsPortal::Init() {
    commonCallBtn->onClick.Subscribe(this, [this] {
        if (Pay(MoneyType::PortalCrystals, kCommonCallPrice, "common")) Deal(Mode::Common, commonCards);
    });
    adsCallBtn->onClick.Subscribe(this, [this] {
        // This call is paid from the saved RewardAds balance; it does not start an ad itself.
        if (Pay(MoneyType::RewardAds, rewardAdsPrice, "ads")) Deal(Mode::Ads, adsCards);
    });
    ultraCallBtn->onClick.Subscribe(this, &UISkinsPortal::onUltraCall);
    adsPortalCrystalsBtn->onClick.Subscribe(this, &UISkinsPortal::onWatchAd);
    closeBtn->onClick.Subscribe(this, [this] { SetMode(Mode::Buttons); });
    openAllBtn->onClick.Subscribe(this, [this] {
        // Cards that are already turned need no check here, since Open ignores them.
        for (const Ref<PortalCardUI>& card : Obj().GetAllInChildren<PortalCardUI>()) card->Open();
    });
}

void UISkinsPortal::Show() {
    UIBase::Show();
    // Showing a screen that is already shown must not leave two subscriptions, so any earlier one
    // is dropped first.
    Core::Player->OnChanged.Unsubscribe(this);
    Core::Player->OnChanged.Subscribe(this, &UISkinsPortal::updateUI);
    SetMode(Mode::Buttons);
    // The balance may have changed while the screen was hidden and not subscribed.
    updateUI();
}

void UISkinsPortal::Hide() {
    UIBase::Hide();
    if (Core::UI) Core::Player->OnChanged.Unsubscribe(this);
}

void UISkinsPortal::updateUI() {
    const PlayerBalance& balance = Core::Player->Balance();
    // Marks the case in which onUltraCall turns to hard money: with a price of 100 it is shown at
    // 99 crystals and hidden at 100.
    SetShown(balance.PortalCrystals < ultraCallPrice, ultraCallHardBtn);
    ShowProgress(*adsCallProgressImage, *adsCallProgressField, balance.RewardAds, rewardAdsPrice);
    commonCallPriceField->SetText(std::to_string(kCommonCallPrice));
    commonCallPriceField->color = PriceColor(balance.PortalCrystals >= kCommonCallPrice);
    ultraCallPriceField->SetText(std::to_string(ultraCallPrice));
    ultraCallPriceField->color = PriceColor(balance.PortalCrystals >= ultraCallPrice);
}

void UISkinsPortal::SetMode(Mode mode) {
    SetShown(mode == Mode::Buttons, buttonsContainer);
    SetShown(mode != Mode::Buttons, spreadButtons);
    SetShown(mode == Mode::Common, commonCardsContainer);
    SetShown(mode == Mode::Ads, adsCardsContainer);
    SetShown(mode == Mode::Ultra, ultraCardsContainer);
}

void UISkinsPortal::onUltraCall() {
    constexpr int kOfferedPack = 2;
    const int newHeroIndex = Random::Range(0, int(ultraCards.size()));
    // The second payment is tried only if the first fails, so a call is never charged twice. With
    // 60 crystals and a price of 100, the call costs 50 Hard instead.
    if (Pay(MoneyType::PortalCrystals, ultraCallPrice, "ultra") || Pay(MoneyType::Hard, kUltraCallHardPrice, "ultra")) {
        Deal(Mode::Ultra, ultraCards, newHeroIndex);
    } else {
        Core::UI->noMoneyHard->Show(kOfferedPack);
    }
}

void UISkinsPortal::onWatchAd() {
    // The crystals are granted inside this callback, not when the button is pressed. It captures
    // nothing, so it does not depend on the screen.
    const auto pay = [] {
        Core::Player->AddMoney(MoneyType::PortalCrystals, kCrystalsForAd, "ads", "portal_crystals");
        Core::UI->rewardPopup->Show(Reward(RewardType::PortalCrystals, kCrystalsForAd));
    };
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "portal", pay, {});
}

void UISkinsPortal::Deal(Mode mode, const Cards& cards, int newHeroIndex) {
    SetMode(mode);
    // Cards that were disabled while face down never reported a turn, so the count left by the
    // last deal may not be zero.
    cardsNumberToOpen = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        // Slots count from 0, so the default index of -1 matches none; an index of 3 asks for a
        // new hero in the fourth slot.
        const std::optional<Reward> roll = Core::GameData->GetPortalReward(int(i) == newHeroIndex);
        SetShown(roll.has_value(), cards[i]);
        // An empty slot stays hidden and uncounted; if it were counted, the close button would
        // never appear.
        if (!roll) continue;
        // Granted here and not in Open, because a card may never be turned.
        roll->Take(false, "unknown", false);
        cards[i]->SetReward(*roll);
        ++cardsNumberToOpen;
    }
    // Needed even before a card is turned: if no slot got a reward, the close button must appear
    // at once.
    ShowSpreadButtons();
}

void UISkinsPortal::OnSpawnCard() {
    portalSpawnAnimation->Play();
    portalSpawnParticles->Play();
    PlaySound(UISound::WeaponChoose);
}

void UISkinsPortal::cardOpened() {
    // The sound marks the last card: with five dealt, the fifth turn brings the count from 1 to 0.
    if (--cardsNumberToOpen == 0) PlaySound(UISound::ChestShow);
    ShowSpreadButtons();
}

void UISkinsPortal::ShowSpreadButtons() {
    SetShown(cardsNumberToOpen > 0, openAllBtn);
    SetShown(cardsNumberToOpen <= 0, closeBtn);
}

}  // namespace ferro
