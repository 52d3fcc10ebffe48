#pragma once

#include "engine/base/ref.h"
#include "game/bots/bot_logic_base.h"
#include "game/bots/bot_path.h"

namespace ferro {

// What the arena's bots and the summons share: choosing a target, aiming at it, roaming, and fleeing the ring.
class BotLogicFighter : public BotLogicBase {
public:
    using BotLogicBase::BotLogicBase;

    void onSpawned() override;
    void update(float deltaTime) final;
    void CollisionWithObstacle(const Collision& collision) final;

    Ref<Character> targetPlayer;

protected:
    // How far beside its target the bot may aim, in metres.
    virtual float aimingError() const = 0;
    virtual void updateMovement(float deltaTime) = 0;
    // Finds `path` to somewhere new.
    virtual void chooseRoamPoint() {}
    // Tries a few points, each with a wider reach to the walkable ground.
    template <class NextPoint>
    void roamToOneOf(NextPoint nextPoint) {
        for (int i = 1; i <= kRoamTries && !findPath(nextPoint(), float(i * i) * kOnGround);) ++i;
    }
    bool findPath(Vec3 goal, float reach);
    static Vec3 PointAround(Vec3 center, float minDistance, float maxDistance);

    // True while the bot is busy running for the ring's middle.
    bool fleesRing(float deltaTime);
    // The search starts at this entry of the players in the room, and takes the first that will do.
    void updateTargetPlayer(float deltaTime, size_t firstCandidate);
    void randomMove(float deltaTime);
    void moveAtTarget();
    float targetDistance() const;
    // Throws, and is true, when the bot faces its aim and the target is within this share of the weapon's distance.
    bool fireIfAimed(float rangeShare);

    static constexpr float kOnGround = 0.05f;

    float maxChaseDistance = 10;
    float aimAngle = 3;

private:
    static constexpr int kRoamTries = 5;

    void updateAimingError(float deltaTime);
    Vec3 aimDirection() const;
    bool canAttack(const Character& other, float within) const;
    bool hasObstaclesBetween(Vec3 point) const;
    void findWayIntoRing();

    BotPath path;
    Vec3 aimingRandomOffset = kZero;
    float updateRandomOffsetTimer = 0;
    float updateTargetTimer = 0;
    float runningInsideTimer = 0;
    bool isRunningInside = false;
};

}  // namespace ferro
