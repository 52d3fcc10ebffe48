/*
 * Reads a hero's record and works out what the record alone does not hold, such as its name in the
 * current language and its statistics at the player's level.
 */
#include "game/data/skin_data.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "game/core/core.h"
#include "game/localization/localization.h"
#include "game/profile/player_data.h"

namespace ferro {

void SkinData::Load(Fields& f) {
    f("availableForPurchase", availableForPurchase);
    f.Require("id", id);
    f.Require("modelTemplate", modelTemplate);
    f.Require("icon", icon);
    f.Require("quality", quality);
    f("levelLock", levelLock);
    f("price", price);
    f("perks", perks);
    f("skinActives", skinActives);
    f("skinPassives", skinPassives);
    f("stats", stats);
    f("inAppProduct", inAppProduct);
}

// Empty while Core::Localization is not set.
std::string SkinData::skinName() const { return Core::Localization ? Localization::Get(NameKey()) : ""; }

std::string SkinData::analyticsName() const { return fmt::format("{}_{}", EnumName(quality), id); }

// Follows from the quality alone; the price field plays no part.
Price SkinData::GetHardPrice() const {
    constexpr int kByQuality[kQualityCount] = {5, 15, 25, 55, 100};
    return {MoneyType::Hard, kByQuality[int(quality)]};
}

// Scales a copy, because scaling overwrites damage and health and the table must keep its own
// values.
StatsContainer SkinData::GetStats() const {
    StatsContainer scaled = stats;
    scaled.ApplySkinLevel(Core::Player->Skins().GetSkinLevel(id));
    return scaled;
}

}  // namespace ferro
