#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/ref.h"

namespace ferro {

class Character;

// The eyes and the judgement of a decent player in a match. It looks a few times a second, aims a little off, and
// only says what the fingers should do.
class Pilot {
public:
    static constexpr float kReactionSeconds = 0.15f;

    struct Intent {
        Vec3 heading = kZero;  // zero: stand still
        bool fire = false;
        bool useAbilities = false;
    };

    explicit Pilot(uint64_t seed) : dice(seed) {}

    // Call it every kReactionSeconds while the player is alive in a running match.
    Intent Decide(const Character& me);

private:
    // Something to keep away from: where it is, how it moves, and how close is too close.
    struct Danger {
        Vec3 position;
        Vec3 velocity;
        float reach;
        float weight;
    };

    void LookAround(const Character& me);
    std::optional<Vec3> AimAt(const Character& me, const Character& enemy);
    Vec3 FightingCourse(const Character& me, const Character& enemy);
    std::optional<Vec3> Errand(const Character& me) const;
    Vec3 Steer(const Character& me, Vec3 wanted) const;
    Intent CrossIsland(const Character& me) const;

    Rng dice;
    Ref<const Character> nearest;
    Vec3 nearestWasAt = kZero;
    Vec3 nearestVelocity = kZero;
    std::vector<Danger> dangers;
    std::vector<Danger> traps;
    Ref<const Character> trapsSeenBy;  // each match has a character of its own
    std::vector<Vec3> loot;
    float circling = 1;       // which way round an enemy
    std::optional<Vec3> aim;  // the line of the throw that is under way
};

}  // namespace ferro
