/*
 * Runs the shop page: it decides which goods are on show, where the page is scrolled and whether
 * the player is being led to the first chest. Show refreshes the goods, opens the page, scrolls by
 * the UI state and then sets up the guidance; a purchase refreshes the goods again. The opening
 * screen and the chest buttons call SetActiveTutorial(false) to end the guidance.
 */
#include "game/ui/shop/ui_bank.h"

#include "game/monetization/app_store.h"
#include "game/ui/equipment/equip_tutorial.h"
#include "game/ui/frame_widgets.h"
#include "game/ui/lobby/top_bar.h"
#include "game/ui/screen_tools.h"
#include "game/ui/offers/offer_widgets.h"

namespace ferro {

FERRO_COMPONENT(UIBank);

void UIBank::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("scroll", scroll);
    f.Bind("tutorialOverlay", tutorialOverlay);
    f.Bind("chestCanvas", chestCanvas);
    f.Bind("chestHand", chestHand);
    f.Bind("backHand", backHand);
    f.Bind("noAdsCard", noAdsCard);
    f.Bind("offerTemplate", offerTemplate);
}

void UIBank::Init() {
    for (const OfferData& offer : Core::GameSettings->Offers.all) allOffers.emplace_back(&CloneShown(offerTemplate))->Init(offer);
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct&) { updateGoods(); });
}

void UIBank::Show() {
    // After the tutorial's chest, the way on is back through the lobby.
    SetShown(Core::UI->EquipTutorial->IsActive && !EquipTutorial::AwaitsFirstChest(), backHand);
    if (Active) {
        // A tap on a counter of the money bar still leads to its goods.
        if (Core::UI->State() != UIState::Bank) ScrollForState();
        // In the plain Bank state an open page stays where the player had scrolled it.
        return;
    }
    updateGoods();
    UIBase::Show();
    ScrollForState();
    ShowGuidance();
}

void UIBank::Hide() {
    UIBase::Hide();
    // Core::UI is tested first because it may already be gone when the screen is hidden.
    if (Core::UI && Core::UI->EquipTutorial->IsActive) Core::UI->EquipTutorial->TriggerLobbyAfterChestTutorial();
}

void UIBank::ScrollForState() {
    constexpr float kGemsPosition = 0.7f;
    switch (Core::UI->State()) {
        case UIState::BankSoft:
        case UIState::BankEnergy: return scroll->SetPosition(1);
        case UIState::BankHard: return scroll->SetPosition(kGemsPosition);
        case UIState::Bank: return scroll->SetPosition(0);
        default: return;
    }
}

void UIBank::ShowGuidance() {
    // This comes first because it also hides chestHand, which the next line may show again as a
    // mere hint.
    SetActiveTutorial(false);
    if (!Core::UI->EquipTutorial->IsActive) return SetShown(EquipTutorial::WantsChestHint(), chestHand);
    if (!EquipTutorial::AwaitsFirstChest()) return;
    // A frame later, because the state that shows this screen goes on to show the back button and the money bar.
    Core::WaitFrameBefore(1, [self = Lease(this)] {
        if (self) self->SetActiveTutorial(true);
    });
}

void UIBank::SetActiveTutorial(bool active) {
    SetShown(active, tutorialOverlay, chestHand);
    // Active lifts the chest's canvas to the tutorial's order; an empty value takes that order off
    // again.
    chestCanvas->order = active ? std::optional(EquipTutorial::kLiftedOrder) : std::nullopt;
    if (active) scroll->ScrollTo(chestCanvas->Obj());
    // The page is locked while the tutorial points at the chest, so the player can't drag it out
    // of view.
    scroll->SetInteractable(!active);
    Core::UI->back->SetActive(!active);
    Core::UI->moneyButtons->SetActive(!active);
}

void UIBank::updateGoods() {
    SetShown(!Core::Player->Balance().NoAds, noAdsCard);
    // Until the store is initialized, no offer is shown, whatever its own conditions say.
    for (OfferButton* button : allOffers) SetShown(Core::Store->IsInitialized() && button->offer->CanBeShown(), button);
}

}  // namespace ferro
