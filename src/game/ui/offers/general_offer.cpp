/*
 * Sells one offer in a popup and dresses the lobby's character in what the offer contains. Show
 * keeps the offer and stages it, a tick each second updates the countdown and the buy button, and
 * a matching purchase closes the popup and presents the rewards. The handlers wired in Init read
 * offerData when they run, so one set of subscriptions serves whichever offer was shown last.
 */
#include "game/ui/offers/general_offer.h"

#include "engine/base/lists.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/core/global_events.h"
#include "game/data/game_data.h"
#include "game/monetization/app_store.h"
#include "game/monetization/offers_data.h"
#include "game/profile/player_data.h"
#include "game/ui/ui_core.h"
#include "game/ui/equipment/item_details.h"
#include "game/ui/heroes/perk_widgets.h"
#include "game/ui/lobby/lobby_character_manager.h"
#include "game/ui/popups/ui_reward_popup.h"

namespace ferro {
namespace {

const Reward* RewardOf(const OfferData& offer, RewardType type) { return FindBy(offer.rewards, &Reward::type, type); }

}  // namespace

FERRO_COMPONENT(UIGeneralOffer);

void UIGeneralOffer::Load(ComponentFields& f) {
    UIBase::Load(f);
    view.Bind(f);
    f.Bind("buyBtn", buyBtn);
    f.Bind("heroInfoBtn", heroInfoBtn);
    f.Bind("weaponInfoBtn", weaponInfoBtn);
    f.Bind("heroPicture", heroPicture);
    f.Bind("equipmentPicture", equipmentPicture);
}

void UIGeneralOffer::Init() {
    buyBtn->onClick.Subscribe(this, [this] {
        if (const auto* product = Core::GameData->GetAppStoreProductById(offerData->productId)) Core::Store->BuyProductID(product->androidId);
    });
    // Both info handlers dereference the reward they look up. Show hides the button whose reward
    // the offer lacks, and that is what keeps the pointer from being null here.
    heroInfoBtn->onClick.Subscribe(this, [this] { Core::UI->skinInfo->Show(RewardOf(*offerData, RewardType::SkinUnlock)->valueInt); });
    weaponInfoBtn->onClick.Subscribe(this, [this] { Core::UI->equipItem->ShowWeaponInfo(RewardOf(*offerData, RewardType::WeaponUnlock)->valueInt); });
    Core::Store->onPurchased.Subscribe(this, &UIGeneralOffer::OnPurchased);
    GlobalEvents::onSecond.Subscribe(this, &UIGeneralOffer::UpdateTimer);
}

void UIGeneralOffer::Show(const OfferData& offer) {
    // Only the address is kept, so the offer has to outlive its use here.
    offerData = &offer;
    const Reward* hero = RewardOf(offer, RewardType::SkinUnlock);
    const Reward* weapon = RewardOf(offer, RewardType::WeaponUnlock);
    view.Show(offer);
    heroInfoBtn->Obj().SetActive(hero);
    weaponInfoBtn->Obj().SetActive(weapon);
    heroPicture->SetActive(hero);
    equipmentPicture->SetActive(!hero);
    // Whatever the offer does not include is filled in from the player's current skin or weapon.
    LobbyCharacterManager::Spawn(hero ? hero->valueInt : Core::Player->CurrentSkin(), weapon ? weapon->valueInt : Core::Player->CurrentWeapon());
    LobbyCharacterManager::SetActiveSkinsCamera(true);
    Show();
    UpdateTimer();
}

void UIGeneralOffer::Hide() {
    // Active has to be read before the base class hides the screen. A call while the popup is
    // closed leaves the stage alone.
    if (Active && offerData) {
        LobbyCharacterManager::SpawnOwn();
        LobbyCharacterManager::SetActiveSkinsCamera(false);
    }
    UIBase::Hide();
}

void UIGeneralOffer::UpdateTimer() {
    if (!Active) return;
    // Comes first because showing the countdown can start the offer's timer, which the next line
    // reads.
    view.ShowTimeLeft(*offerData);
    buyBtn->SetInteractable(offerData->GetTimeLeft(false) > 0);
}

void UIGeneralOffer::OnPurchased(const AppStoreProduct& product) {
    // Active is not tested, so a purchase that completes after the popup was closed still shows
    // its rewards. Hide leaves offerData set, which the loop below relies on.
    if (!offerData || product.id != offerData->productId) return;
    Hide();
    for (const Reward& reward : offerData->rewards) Core::UI->rewardPopup->Show(reward);
}

}  // namespace ferro
