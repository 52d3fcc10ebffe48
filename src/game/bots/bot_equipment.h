#pragma once

#include <array>
#include <optional>

#include "game/data/economy.h"
#include "game/data/stats_container.h"

namespace ferro {

// What an arena bot wears. Its skill gives it a budget, which is spent evenly: on qualities, then on levels, and again.
struct BotEquipment {
    enum Slot { kArmor, kWeapon, kHero, kRing, kSlots };

    struct Grade {
        std::optional<Quality> quality;  // none for an empty slot
        int level = 0;
    };

    static std::array<Grade, kSlots> GradesFor(int skillLevel);
    // Random items of the grades that the skill affords.
    static BotEquipment Draw(int skillLevel);

    StatsContainer stats;
    int weaponId = 0;
    int skinId = 0;
};

}  // namespace ferro
