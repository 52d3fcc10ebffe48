#pragma once

#include <vector>

namespace ferro {

class PerksProgress;
struct SpellData;

// The projectiles of one throw, as the thrower sees them.
struct ShotPattern {
    struct Lane {
        float offset;  // of the start, to the right
        float yaw;     // degrees clockwise from straight ahead
        float damageFactor;
    };

    // Refills the pattern. A spell's own pattern replaces the thrower's extra, side and back fire.
    void Build(const SpellData& spell, const PerksProgress& progress);

    std::vector<Lane> lanes;
    bool isWave = false;  // the whole volley hits each character once
};

}  // namespace ferro
