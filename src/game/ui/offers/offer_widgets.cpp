/*
 * Drives the lobby's offer carousel and the popup that sometimes follows a visit to the lobby.
 * Init clones one button per offer, ShowNext turns the carousel on a timer, an arrow press or a
 * purchase, and CanShowSlot decides which slots take part. TriggerFirstShow picks an offer that
 * has not been pushed yet and leaves it to the PushPopup routine, which waits for a quiet lobby.
 */
#include "game/ui/offers/offer_widgets.h"

#include "engine/scene/clock.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/core/global_events.h"
#include "game/data/game_settings.h"
#include "game/localization/localization.h"
#include "game/monetization/app_store.h"
#include "game/profile/player_data.h"
#include "game/ui/offers/general_offer.h"
#include "game/ui/ui_core.h"
#include "game/ui/equipment/equip_tutorial.h"
#include "game/ui/popups/ui_reward_popup.h"
#include "game/ui/shop/ui_open_case.h"
#include "game/ui/hud/ui_developer_message.h"

namespace ferro {

FERRO_COMPONENT(OfferButton);
FERRO_COMPONENT(OffersContainer);

void OfferButton::Load(ComponentFields& f) {
    view.Bind(f);
    Ref<Button> button;
    f.BindOwn(button);
    button->onClick.Subscribe(this, [this] {
        if (offer->CanBeShown()) Core::UI->generalOffer->Show(*offer);
    });
}

void OfferButton::Init(const OfferData& shown) {
    offer = &shown;
    Obj().SetName("offer");
    GlobalEvents::onSecond.Subscribe(this, &OfferButton::Refresh);
    Core::Localization->OnLanguageChanged.Subscribe(this, &OfferButton::Refresh);
}

void OfferButton::Refresh() {
    // OnEnable may call this before Init has set the offer. A button that is out of sight skips
    // the work, and OnEnable refreshes it when it returns.
    if (!offer || !Obj().ActiveInHierarchy()) return;
    if (!offer->CanBeShown()) return Obj().SetActive(false);
    view.Show(*offer);
    view.ShowTimeLeft(*offer);
}

void OffersContainer::Load(ComponentFields& f) {
    f.Bind("buttonTemplate", buttonTemplate);
    f.Bind("noAdsBtn", noAdsBtn);
    f.Bind("nextBtn", nextBtn);
    f.Bind("prevBtn", prevBtn);
}

void OffersContainer::Init() {
    // Slot 0 is the no-ads button, and slot n belongs to Offers.all[n - 1]. CanShowSlot depends on
    // this order.
    allOffers = {&noAdsBtn->Obj()};
    for (const OfferData& offer : Core::GameSettings->Offers.all) {
        Object& button = buttonTemplate->Clone(buttonTemplate->Parent());
        // The button keeps the offer's address, so Offers.all must not be reallocated afterwards.
        button.Get<OfferButton>()->Init(offer);
        allOffers.emplace_back(&button);
    }
    buttonTemplate->Destroy();
    nextBtn->onClick.Subscribe(this, [this] { ShowNext(+1); });
    prevBtn->onClick.Subscribe(this, [this] { ShowNext(-1); });
    noAdsBtn->onClick.Subscribe(this, [] { Core::UI->developerMessage->Show(); });
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct&) { ShowNext(+1); });
    ShowNext(+1);
}

bool OffersContainer::noAdsHasToBeShown() { return !Core::FirstLaunch && !Core::Player->Balance().NoAds; }

bool OffersContainer::CanShowSlot(size_t slot) {
    if (!Core::Store->IsInitialized()) return false;
    return slot == 0 ? noAdsHasToBeShown() : Core::GameSettings->Offers.all[slot - 1].CanBeShown();
}

void OffersContainer::ShowNext(int direction) {
    updateTimer = 0;
    const size_t slots = allOffers.size();
    for (size_t tries = 0; tries < slots; ++tries) {
        // Adding slots - 1 steps back without taking the unsigned index below zero: with 4 slots,
        // 0 becomes 3. The last try lands on the starting slot again, so a lone showable offer
        // stays up. Before Init there are no slots, and the loop never reaches the modulo.
        currentOfferIndex = (currentOfferIndex + (direction > 0 ? 1 : slots - 1)) % slots;
        if (CanShowSlot(currentOfferIndex)) break;
    }
    int showable = 0;
    for (size_t slot = 0; slot < slots; ++slot) {
        showable += CanShowSlot(slot);
        // The slot is tested again because the search may have found nothing, in which case all of
        // them are hidden.
        allOffers[slot]->SetActive(slot == currentOfferIndex && CanShowSlot(slot));
    }
    nextBtn->Obj().SetActive(showable > 1);
    prevBtn->Obj().SetActive(showable > 1);
}

// It also turns with one slot or none: a slow store may have come up, or an offer run out.
void OffersContainer::OnFrame(float deltaTime) {
    constexpr float kSecondsPerSlot = 10;
    // ShowNext zeroes the timer, so an arrow press also gives the new slot its full ten seconds.
    if ((updateTimer += deltaTime) > kSecondsPerSlot) ShowNext(+1);
}

bool OffersContainer::TriggerFirstShow() {
    constexpr double kSecondsBetweenPopups = 120;
    if (popupQueued) return true;
    if (!Core::Store->IsInitialized() || Core::UI->EquipTutorial->IsActive) return false;
    // The initial time of -10000 lets the first popup through without the two-minute wait.
    if (Clock::Now() - showOfferPopupTime <= kSecondsBetweenPopups) return false;
    const std::vector<OfferData>& offers = Core::GameSettings->Offers.all;
    // Searches from the back, so the last due offer in the list wins.
    const auto due = std::find_if(offers.rbegin(), offers.rend(), [](const OfferData& offer) { return offer.CanBeShown() && !offer.IsShownAgressive(); });
    if (due == offers.rend()) return false;
    Core::StartRoutineGlobal(PushPopup(&*due));
    return true;
}

// The core's routines end together with the screens, so this one may keep its `this`.
Routine OffersContainer::PushPopup(const OfferData* offer) {
    constexpr float kPollSeconds = 0.1f;
    UICore& ui = *Core::UI;
    popupQueued = true;
    while (ui.State() != UIState::Lobby || ui.rewardPopup->Active || ui.openCase->Active) co_await Seconds(kPollSeconds);
    // Cleared before the check below, so an offer that ran out during the wait does not block
    // later popups.
    popupQueued = false;
    if (!offer->CanBeShown()) co_return;
    ui.generalOffer->Show(*offer);
    // The time and the shown mark are set only once the popup is really up, so an abandoned
    // attempt uses up neither.
    showOfferPopupTime = Clock::Now();
    offer->SetIsShownAgressive(true);
}

}  // namespace ferro
