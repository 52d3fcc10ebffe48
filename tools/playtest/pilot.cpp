/*
 * Turns what a character can see into one Intent per call. Decide first has LookAround refresh the
 * nearest enemy, the dangers and the loot, which AimAt, Errand and Steer then read, so that order
 * matters. A walking course comes from an errand, the fight or idle wandering and is bent by
 * Steer; throwing and crossing the island skip Steer. Between calls the pilot remembers the
 * enemy's last position, the known traps, the circling side and a throw that still waits for the
 * turn.
 */
#include "playtest/pilot.h"

#include "engine/nav/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/combat/character/character.h"
#include "game/combat/hazards/trap.h"
#include "game/combat/pickups/bonuses_spawner.h"
#include "game/combat/pickups/dropped_items.h"
#include "game/combat/weapon/bullet.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/data/spells_data.h"
#include "game/match/battle_royale_ring.h"
#include "game/match/game_core.h"
#include "game/match/island.h"

namespace ferro {
namespace {

constexpr float kThrowRange = 7.5f;
// Shorter than kThrowRange, so circling at this distance keeps the enemy within a throw.
constexpr float kComfortRange = 5;
constexpr float kAbilityRange = 3.5f;
constexpr float kAimErrorDegrees = 5;
constexpr float kRingMargin = 0.85f;
constexpr Vec3 kChest{0, 0.8f, 0};

// The viewport runs from 0 to 1 both ways. Without a main camera nothing counts as visible, so
// AimAt gives no line.
bool IsOnScreen(Vec3 point) {
    const Camera* camera = Camera::Main();
    return camera && Rect{Vec2(0), Vec2(1)}.Contains(camera->WorldToViewport(point));
}

bool IsBlocked(Vec3 from, Vec3 offset, LayerMask layers) {
    // The ray starts at chest height and is as long as the offset, so an obstacle behind the
    // target does not count.
    return Physics::Raycast(from + kChest, Normalized(offset), glm::length(offset), layers).has_value();
}

// The first leg of the way there.
Vec3 CourseTo(Vec3 from, Vec3 goal) {
    const NavMesh& mesh = NavSurface::Mesh();
    std::array<Vec3, 32> corners;
    // Both ends are moved onto the mesh where a point is found near them, the goal with the wider
    // tolerance of 4. Otherwise the raw position is used.
    const int count = mesh.FindPath(mesh.Sample(from, 2).value_or(from), mesh.Sample(goal, 4).value_or(goal), corners);
    for (int i = 1; i < count; ++i) {
        // Corners within 0.4 are taken as reached; heading for one underfoot would give a jittery
        // direction. When no corner is left, or there is no path, the course is straight at the
        // goal.
        if (glm::distance(corners[size_t(i)], Planar(from)) > 0.4f)
            return Normalized(Planar(corners[size_t(i)] - from));
    }
    return Normalized(Planar(goal - from));
}

}  // namespace

void Pilot::LookAround(const Character& me) {
    constexpr float kLootRange = 6;
    const Vec3 here = me.Position();
    dangers.clear();
    loot.clear();

    const Character* closest = nullptr;
    for (const Character* other : GameCore::PlayersInRoom) {
        if (!me.isTargetOkay(other) || !other->Spawned || other->IsInvisiable) continue;
        // Enemies count as standing still here. A weight of 0.8 is below the 1 that a straight
        // course scores, so an enemy bends the course rather than forbids it.
        dangers.push_back({other->Position(), kZero, 2.5f, 0.8f});
        if (!closest || glm::distance(other->Position(), here) < glm::distance(closest->Position(), here))
            closest = other;
    }
    if (closest) {
        // Speed is the distance covered since the last look over the fixed interval, so calls at
        // another pace would skew it. Moving 0.6 in 0.15 s gives 4; a jump of 3 would give 20 and
        // is cut to 6. A newly nearest enemy has no earlier position to compare with and starts at
        // zero.
        nearestVelocity =
            nearest == closest ? ClampLength(Planar(closest->Position() - nearestWasAt) / kReactionSeconds, 6) : kZero;
        nearestWasAt = closest->Position();
    }
    nearest = closest;

    for (const Object* object : Scenes::TopLevel()) {
        const Vec3 offset = Planar(object->Position() - here);
        if (!object->ActiveSelf() || glm::length(offset) > kLootRange) continue;
        if (const Bullet* bullet = object->Get<Bullet>(); bullet && !bullet->IsStoped()) {
            const Vec3 velocity = object->Get<RigidBody>()->velocity;
            // A negative dot product means that the bullet is coming nearer; those flying away are
            // ignored.
            if (glm::dot(velocity, offset) < 0) dangers.push_back({object->Position(), velocity, 1.3f, 3});
        } else if (const DroppedItem* item = object->Get<DroppedItem>(); item && !item->taken) {
            const HealthItem* health = object->Get<HealthItem>();
            const bool hurt = me.perksProgress->health < me.perksProgress->maxHealth;
            // A health item is worth fetching only when the hero is hurt and the item is unowned
            // or the hero's own. Other dropped items are always listed.
            if (!health || (hurt && (!health->owner || health->owner == &me))) loot.push_back(object->Position());
        }
    }
    if (const Object* stand = GameCore::Bonuses->GetBonusInRaius(here, kLootRange)) loot.push_back(stand->Position());
    // The scene is searched for traps once per character, and the list is then reused with the
    // positions found at that time.
    if (std::exchange(trapsSeenBy, &me) != &me) {
        traps.clear();
        for (const Trap* trap : Scenes::FindAll<Trap>()) traps.push_back({trap->Obj().Position(), kZero, 2.4f, 2.5f});
    }
    dangers.insert(dangers.end(), traps.begin(), traps.end());
}

// Leads a running enemy, by less than it would take if they kept their course.
std::optional<Vec3> Pilot::AimAt(const Character& me, const Character& enemy) {
    const Vec3 offset = Planar(enemy.Position() - me.Position());
    if (glm::length(offset) > kThrowRange || !IsOnScreen(enemy.Position())) return {};
    if (IsBlocked(me.Position(), offset, Layers::Mask("Obstacles"))) return {};
    // The floor of 1 keeps a very slow or zero bullet speed from blowing up the flight time.
    const float flightSeconds = glm::length(offset) / std::max(me.Spell()->bulletSpeed, 1.f);
    // Uses the velocity of the nearest enemy, so the enemy passed in has to be that one. At
    // distance 6 and bullet speed 12 the flight takes 0.5 s; an enemy running at 4 covers 2, and
    // the lead is 0.6 to 1.8 of that.
    const Vec3 lead = nearestVelocity * flightSeconds * dice.Range(0.3f, 0.9f);
    return Euler(kUp * dice.Range(-kAimErrorDegrees, kAimErrorDegrees)) * Normalized(offset + lead);
}

// While the weapon is away: circles the enemy at a comfortable distance.
Vec3 Pilot::FightingCourse(const Character& me, const Character& enemy) {
    constexpr float kTurnAboutChance = 0.08f;
    // At one call every 0.15 s, a chance of 8 percent turns the circling about every 1.9 s on
    // average.
    if (dice.Value() < kTurnAboutChance) circling = -circling;
    const Vec3 offset = Planar(enemy.Position() - me.Position());
    const Vec3 toward = Normalized(offset);
    // The sideways part has length 1 and the inward part depends on distance. At 5 it is 0, a pure
    // circle; at 7 or more it is 1, a course 45 degrees inward; at 2 or less it is -1.5, mostly
    // backing away.
    return Normalized(glm::cross(kUp, toward) * circling +
                      toward * std::clamp((glm::length(offset) - kComfortRange) / 2, -1.5f, 1.f));
}

// A place that is worth more than the fight.
std::optional<Vec3> Pilot::Errand(const Character& me) const {
    const BattleRoyaleRing* ring = GameCore::Ring();
    // The ring comes before loot and enemies.
    if (ring && ring->IsNotCloserThan(me.Position(), kRingMargin)) return ring->randomCenter;
    const auto distance = [&](Vec3 point) { return glm::distance(point, me.Position()); };
    const auto best = std::ranges::min_element(loot, {}, distance);
    // Loot past the same margin is left alone, or the hero would fetch it only to be sent back to
    // the centre on a later call.
    if (best == loot.end() || (ring && ring->IsNotCloserThan(*best, kRingMargin))) return {};
    // An enemy nearer than the loot makes the trip pointless, and the fight goes on.
    if (nearest && distance(nearest->Position()) < distance(*best)) return {};
    return *best;
}

// Of the directions near the wanted one, takes the one that runs into the least trouble.
Vec3 Pilot::Steer(const Character& me, Vec3 wanted) const {
    constexpr int kDirections = 16;
    constexpr float kLookAheadSeconds = 0.55f;
    const LayerMask walls = Layers::Mask("Obstacles") | Layers::Mask("PlayerObstacles");
    Vec3 best = wanted;
    float bestScore = -1e9f;
    for (int i = 0; i < kDirections; ++i) {
        const Vec3 heading = Euler(kUp * (360.f * float(i) / kDirections)) * wanted;
        // The 16 headings lie 22.5 degrees apart all the way round. Straight on scores 1 and
        // straight back -1. The heading has length 1, so the wall test looks just one unit ahead.
        float score = glm::dot(heading, wanted) - (IsBlocked(me.Position(), heading, walls) ? 1.5f : 0);
        for (const Danger& danger : dangers) {
            const Vec3 offset = Planar(danger.position - me.Position());
            const Vec3 closing = Planar(danger.velocity) - heading * me.GetMoveSpeed();
            // The moment of closest approach if both keep their course, from the danger's motion
            // relative to the hero. The floor of 0.01 avoids dividing by zero when they move
            // alike.
            const float when = -glm::dot(offset, closing) / std::max(glm::dot(closing, closing), 0.01f);
            const float gap = glm::length(offset + closing * std::clamp(when, kReactionSeconds, kLookAheadSeconds));
            // The penalty grows linearly from 0 at the edge of the reach to the full weight at no
            // gap. A bullet with reach 1.3 and weight 3 passing at 0.65 costs 1.5, as much as a
            // wall.
            score -= danger.weight * std::max(1 - gap / danger.reach, 0.f);
        }
        // Ties keep the earlier heading, and the first one tried is the wanted course itself.
        if (score > bestScore) std::tie(best, bestScore) = std::pair(heading, score);
    }
    return best;
}

Pilot::Intent Pilot::CrossIsland(const Character& me) const {
    const NextArenaTeleport* teleport = Scenes::Find<NextArenaTeleport>();
    // With no teleport in the scene the heading is zero and the hero waits.
    return {teleport ? Normalized(Planar(teleport->Obj().Position() - me.Position())) : kZero};
}

Pilot::Intent Pilot::Decide(const Character& me) {
    if (me.isCharOnIsland) return CrossIsland(me);
    LookAround(me);
    const Vec3 here = me.Position();
    const bool enemyClose = nearest && glm::distance(nearest->Position(), here) < kAbilityRange;

    // A throw goes where the hero faces when it leaves the hand: first turn, then press and hold the line.
    if (aim) return {*std::exchange(aim, {}), true, enemyClose};
    const std::optional<Vec3> line = nearest ? AimAt(me, *nearest) : std::nullopt;
    // A delay shorter than one interval counts as ready, since it would run out before the next
    // call.
    if (line && me.weapon->chosenSlot.shotDelayCounter < kReactionSeconds) {
        const bool facing = Angle(me.Obj().Forward(), *line) < 70 && me.weapon->chosenSlot.hasWeaponInHands();
        // The hero only turns this time. The next call fires along this stored line without aiming
        // anew, even if the enemy has moved.
        if (!facing) aim = line;
        return {*line, facing, enemyClose};
    }

    Vec3 course;
    if (const std::optional<Vec3> errand = Errand(me)) {
        course = CourseTo(here, *errand);
    } else if (nearest) {
        // A clear line here means that the weapon is not ready, so the hero circles. Without a
        // line he walks towards the enemy until one opens.
        course = line ? FightingCourse(me, *nearest) : CourseTo(here, nearest->Position());
    } else {
        // Alone, as at the start of the tutorial: try out the controls.
        return {Steer(me, Euler(kUp * 25.f) * me.Obj().Forward()), GameCore::TutorialGame};
    }
    return {Steer(me, course), false, enemyClose};
}

}  // namespace ferro
