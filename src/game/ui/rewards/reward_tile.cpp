/*
 * Fills a tile from one reward, choosing between an item look with icon and quality frame and a
 * money look with icon and amount.
 */
#include "game/ui/rewards/reward_tile.h"

#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"

namespace ferro {

FERRO_COMPONENT(RewardTile);

void RewardTile::Load(ComponentFields& f) {
    f.Bind("frame", frame);
    f.Bind("itemIcon", itemIcon);
    f.Bind("moneyIcon", moneyIcon);
    f.Bind("amount", amount);
}

void RewardTile::Show(const Reward& reward) {
    using enum RewardType;
    const bool isCards = reward.type == HeroCard;
    const bool isItem = isCards || reward.type == SkinUnlock || reward.type == WeaponUnlock || reward.type == EquipItem;
    // Cards take their quality from the skin that valueInt names; the other rewards carry their
    // own.
    const Quality quality = isCards ? Core::GameData->GetSkin(reward.valueInt).quality : reward.Quality();
    frame->SetSprite(isItem ? Core::GameSettings->Icons.GetBackgroundByQuality(quality) : "");
    itemIcon->SetSprite(isItem ? reward.icon() : "");
    moneyIcon->SetSprite(isItem ? "" : reward.icon());
    // 5 cards read x5; a skin, weapon or equipment shows no amount.
    amount->SetText(isCards ? "x" + std::to_string(reward.number) : isItem ? "" : Utils::NumberWithSpacec(reward.FinalNumber()));
}

}  // namespace ferro
