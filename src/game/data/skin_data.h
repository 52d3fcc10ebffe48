#pragma once

#include "game/data/economy.h"
#include "game/data/stats_container.h"

namespace ferro {

// One hero.
struct SkinData {
    bool availableForPurchase = true;  // false for summons, which nobody can own
    int id = 0;
    std::string modelTemplate;
    std::string icon;
    Quality quality = Quality::q1;
    int levelLock = 0;
    Price price;
    std::vector<SkinPerk> perks;
    std::vector<PerkType> skinActives, skinPassives;
    StatsContainer stats;
    std::string inAppProduct;

    void Load(Fields& f);

    std::string NameKey() const { return "skin_name_" + std::to_string(id); }
    // In the current language.
    std::string skinName() const;
    std::string analyticsName() const;
    Price GetHardPrice() const;
    // At the level that the player has brought this hero to.
    StatsContainer GetStats() const;
};

}  // namespace ferro
