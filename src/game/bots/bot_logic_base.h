#pragma once

#include "engine/base/math.h"
#include "game/data/stats_container.h"

namespace ferro {

class BotController;
class Character;
struct Collision;

// The mind of one life of a bot. Its controller owns it.
class BotLogicBase {
public:
    explicit BotLogicBase(BotController& controller);
    virtual ~BotLogicBase() = default;

    // Also tells the controller which hero and weapon go with these statistics.
    virtual StatsContainer GetEquipStats() { return {}; }
    virtual void onSpawned() {}
    virtual void update(float /*deltaTime*/) {}
    virtual void CollisionWithObstacle(const Collision&) {}

    // On the damage that this bot deals to the player.
    float outcomeDamageFactor = 1;

protected:
    // Pushes the stick toward a direction in the world.
    void moveAlong(Vec3 direction);
    // From a wall, not from a fighter: walks away from it, and holds that course for a time in this range.
    void backOff(const Collision& collision, float minSeconds, float maxSeconds);
    bool isBackingOff() const { return inputOverrideByCollisionTimer > 0; }

    BotController& c;
    Character& character;
    float inputOverrideByCollisionTimer = 0;
};

// Stands still.
using BotLogicEmpty = BotLogicBase;

}  // namespace ferro
