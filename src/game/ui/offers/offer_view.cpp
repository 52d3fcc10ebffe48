/*
 * Fills in the texts and reward tiles of an offer for whichever widget owns the view. Show paints
 * the parts that depend on the offer and the store, and ShowTimeLeft is separate so that the
 * countdown can be repainted alone.
 */
#include "game/ui/offers/offer_view.h"

#include "engine/base/date_time.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/localization/localization.h"
#include "game/monetization/app_store.h"
#include "game/monetization/offers_data.h"
#include "game/ui/rewards/countdown.h"
#include "game/ui/rewards/reward_tile.h"

namespace ferro {

void OfferView::Bind(ComponentFields& f) {
    f.BindOptional("titleField", titleField);
    f.BindOptional("oldPriceField", oldPriceField);
    f.Bind("priceField", priceField);
    f.Bind("timerField", timerField);
    f.Bind("reward1", reward1);
    f.Bind("reward2", reward2);
    f.Bind("reward3Field", reward3Field);
}

void OfferView::Show(const OfferData& offer) {
    constexpr double kOldPriceFactor = 4;
    const AppStoreProduct* product = Core::GameData->GetAppStoreProductById(offer.productId);
    const std::string storeId = product ? product->androidId : "";
    if (titleField) titleField->SetText(Localization::Get(fmt::format("offer_title_{}", offer.id)));
    priceField->SetText(Core::Store->GetPrice(storeId));
    // The old price is calculated from the current one: 2.125 gives 8.5. It is a bare number
    // without a currency sign.
    if (oldPriceField) oldPriceField->SetText(fmt::format("{}", Core::Store->GetPriceNumber(storeId) * kOldPriceFactor));

    // Both tiles are hidden first because the loop takes an active reward1 to mean that it is
    // filled. A skin, a weapon and 500 hard money fill reward1, reward2 and reward3Field. There is
    // room for two rewards besides hard money.
    reward1->Obj().SetActive(false);
    reward2->Obj().SetActive(false);
    reward3Field->SetText("0");
    for (const Reward& reward : offer.rewards) {
        if (reward.type == RewardType::MoneyHard) {
            reward3Field->SetText(std::to_string(reward.number));
        } else {
            RewardTile& tile = *(reward1->Obj().ActiveSelf() ? reward2 : reward1);
            tile.Show(reward);
            tile.Obj().SetActive(true);
        }
    }
}

void OfferView::ShowTimeLeft(const OfferData& offer) {
    const int64_t ticks = offer.GetTimeLeft(true);
    const Countdown left(double(ticks) / DateTime::kTicksPerSecond);
    // 3725 seconds read "1h 02m 05s", and with no time left the text is blank.
    timerField->SetText(ticks > 0 ? fmt::format("{}h {:02}m {:02}s", left.hours, left.minutes, left.seconds) : "");
}

}  // namespace ferro
