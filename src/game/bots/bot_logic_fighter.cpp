/*
 * Runs the frame loop shared by the fighting bots: the timers advance first, then updateMovement
 * of the derived class calls back into the helpers here to choose a target, aim, roam or flee the
 * ring. Fire is cleared each frame, so a shot must be asked for anew. Roaming and fleeing share
 * one path, which is dropped whenever the bot changes between them. The aiming helpers dereference
 * targetPlayer and may be called only while there is one.
 */
#include "game/bots/bot_logic_fighter.h"

#include "engine/physics/physics.h"
#include "game/bots/bot_controller.h"
#include "game/combat/character/character.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/utils.h"
#include "game/match/battle_royale_ring.h"
#include "game/match/game_core.h"

namespace ferro {
namespace {

constexpr float kTargetChoicePeriod = 0.4f;
// Keeps the bots from all choosing in the same frame.
constexpr float kTargetChoiceJitter = 0.25f;
constexpr float kEyeHeight = 0.5f;
constexpr float kMinBackOffSeconds = 0.1f;
constexpr float kMaxBackOffSeconds = 0.2f;
constexpr float kRoamReach = 0.6f;

// As shares of the ring's radius.
constexpr float kFleeFrom = 0.9f;
constexpr float kFleeTo = 0.7f;
constexpr float kFleeSeconds = 0.65f;
constexpr float kFleeReach = 0.5f;
constexpr int kFleeTries = 4;
constexpr float kRingCentreReach = 2;

}  // namespace

void BotLogicFighter::onSpawned() {
    // The timer counts up to 0.4, so a start of -0.25 puts the first choice off to 0.65 seconds
    // and a start of 0.25 brings it forward to 0.15.
    updateTargetTimer = Random::Range(-kTargetChoiceJitter, kTargetChoiceJitter);
}

void BotLogicFighter::update(float deltaTime) {
    if (character.isDead()) return;
    updateAimingError(deltaTime);
    // updateTargetPlayer returns early under the same flag, so the bot stays without a target
    // until the flag clears.
    if (Character::meWaitingForAdsLife) targetPlayer = nullptr;
    c.Fire = false;
    runningInsideTimer -= deltaTime;
    if (isBackingOff()) inputOverrideByCollisionTimer -= deltaTime;
    updateMovement(deltaTime);
}

void BotLogicFighter::CollisionWithObstacle(const Collision& collision) {
    backOff(collision, kMinBackOffSeconds, kMaxBackOffSeconds);
}

void BotLogicFighter::updateAimingError(float deltaTime) {
    if ((updateRandomOffsetTimer -= deltaTime) > 0) return;
    // The offset holds for a random while, so the aim errs steadily to one side instead of
    // trembling from frame to frame.
    updateRandomOffsetTimer = Random::Value();
    const float error = aimingError();
    aimingRandomOffset = {Random::Range(-error, error), 0, Random::Range(-error, error)};
}

void BotLogicFighter::updateTargetPlayer(float deltaTime, size_t firstCandidate) {
    if (Character::meWaitingForAdsLife || (updateTargetTimer += deltaTime) < kTargetChoicePeriod) return;
    updateTargetTimer = 0;

    // A target that is still alive is only given up for someone nearer.
    float within = maxChaseDistance;
    if (targetPlayer && !targetPlayer->isDead()) {
        if (canAttack(*targetPlayer, maxChaseDistance)) return;
        // If the living target is 6 metres away but hidden or behind an obstacle, the search below
        // covers 6 metres instead of the full chase distance.
        within = std::min(within, targetDistance());
    }
    targetPlayer = nullptr;
    const auto& players = GameCore::PlayersInRoom;
    // The modulo lets firstCandidate lie past the end: with 5 players and a start of 3, the order
    // is 3, 4, 0, 1, 2. An empty room ends the loop before the modulo could divide by zero.
    for (size_t i = 0; i < players.size() && !targetPlayer; ++i) {
        Character* other = players[(firstCandidate + i) % players.size()];
        if (character.isTargetOkay(other) && canAttack(*other, within)) targetPlayer = other;
    }
}

// The raycast stands last, so it is spent only on visible characters within range.
bool BotLogicFighter::canAttack(const Character& other, float within) const {
    return other.Spawned && !other.IsInvisiable &&
           Utils::CheckPlanarDistance(character.Position(), other.Position(), within) &&
           !hasObstaclesBetween(other.Position());
}

bool BotLogicFighter::hasObstaclesBetween(Vec3 point) const {
    const Vec3 way = point - character.Position();
    // Obstacles beyond the weapon's distance do not count: with a distance of 10 and a target 12
    // away, a wall at 11 leaves the way open.
    const float length = std::min(character.weapon->chosenSlot.distance, glm::length(way));
    return Physics::Raycast(character.Position() + kUp * kEyeHeight, way, length, Layers::Mask("Obstacles"))
        .has_value();
}

float BotLogicFighter::targetDistance() const {
    return Utils::GetPlanarDistance(character.Position(), targetPlayer->Position());
}

Vec3 BotLogicFighter::aimDirection() const {
    return targetPlayer->Position() + aimingRandomOffset - character.Position();
}

void BotLogicFighter::moveAtTarget() {
    moveAlong(aimDirection());
}

// The angle is measured to the offset aim point, so a bot that faces its own error still fires,
// and may miss. The distance is the true one: a share of 0.85 of a weapon distance of 10 needs a
// target nearer than 8.5.
bool BotLogicFighter::fireIfAimed(float rangeShare) {
    const WeaponInSlot& weapon = character.weapon->chosenSlot;
    c.Fire = weapon.hasWeaponInHands() && targetDistance() < weapon.distance * rangeShare &&
             Angle(aimDirection(), character.Obj().Forward()) < aimAngle;
    return c.Fire;
}

bool BotLogicFighter::findPath(Vec3 goal, float reach) {
    return path.Find(character.Position(), goal, reach);
}

Vec3 BotLogicFighter::PointAround(Vec3 center, float minDistance, float maxDistance) {
    const Vec3 direction = AngleAxis(Random::Range(0.f, 360.f), kUp) * kForward;
    return center + direction * Random::Range(minDistance, maxDistance);
}

void BotLogicFighter::randomMove(float deltaTime) {
    if (isBackingOff()) return;
    // When the path has ended or the bot is stuck, Follow gives nothing and the stick is released
    // for this call; the path chosen below is walked from the next one.
    moveAlong(path.Follow(character.Position(), kRoamReach, deltaTime).value_or(kZero));
    if (!path.Found()) chooseRoamPoint();
}

bool BotLogicFighter::fleesRing(float deltaTime) {
    const BattleRoyaleRing* ring = GameCore::Ring();
    // Fleeing begins at 90 percent of the radius, and the timer keeps it going for 0.65 seconds
    // after a way in was found. Without the timer a bot on that line would keep switching between
    // fleeing and fighting.
    const bool flees = ring && (ring->IsNotCloserThan(character.Position(), kFleeFrom) || runningInsideTimer > 0);
    if (std::exchange(isRunningInside, flees) != flees) path.Drop();
    if (!flees) return false;

    inputOverrideByCollisionTimer = 0;
    // The ring may have changed since the path was found, so a goal now outside it is replaced.
    // Found must be tested first, because End reads the last point of the path.
    if (path.Found() && ring->IsOutside(path.End())) path.Drop();
    moveAlong(path.Follow(character.Position(), kFleeReach, deltaTime).value_or(kZero));
    if (!path.Found()) findWayIntoRing();
    return true;
}

void BotLogicFighter::findWayIntoRing() {
    const BattleRoyaleRing& ring = *GameCore::Ring();
    const float spread = ring.radius() * kFleeTo;
    for (int i = 0; i < kFleeTries; ++i) {
        // Each axis is drawn separately, so the points fill a square. With a radius of 10 they
        // reach 7 along each axis, and even a corner, 9.9 from the centre, is inside the ring.
        if (findPath(ring.randomCenter + Vec3{Random::Range(-spread, spread), 0, Random::Range(-spread, spread)},
                     kOnGround)) {
            runningInsideTimer = kFleeSeconds;
            return;
        }
    }
    // The last resort is the centre itself, with a wider reach to walkable ground. It does not
    // start the timer.
    findPath(ring.randomCenter, kRingCentreReach);
}

}  // namespace ferro
