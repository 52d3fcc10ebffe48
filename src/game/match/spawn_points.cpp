/*
 * Chooses where fighters enter the arena. Normal matches take a random point that is inside the
 * ring and clear of others, and loosen these wishes step by step when no point fits. The tutorial
 * uses its own ordered list if the scene has one.
 */
#include "game/match/spawn_points.h"

#include "engine/scene/component_fields.h"
#include "engine/scene/scenes.h"
#include "game/combat/character/character.h"
#include "game/core/utils.h"
#include "game/match/battle_royale_ring.h"
#include "game/match/game_core.h"

namespace ferro {
namespace {

constexpr float kClearOfFighters = 3;
// Wider than the distance to other fighters, so that nobody appears close to the player.
constexpr float kClearOfPlayer = 12;
constexpr float kClearInTutorial = 1.5f;

// Null or uninitialised characters never count as near, so they do not block a point.
bool IsNear(const Character* character, const Object& point, float distance) {
    return character && character->Initialized &&
           Utils::CheckPlanarDistance(character->Position(), point.Position(), distance);
}

bool IsTaken(const Object& point, float distance) {
    return std::ranges::any_of(GameCore::PlayersInRoom,
                               [&](const Character* other) { return IsNear(other, point, distance); });
}

}  // namespace

FERRO_COMPONENT(SpawnPoints);
FERRO_COMPONENT(WayPoints);

void SpawnPoints::Load(ComponentFields& f) {
    f.BindOptional("tutorialPoints", tutorialPoints);
}

void SpawnPoints::OnCreate() {
    // The pickers index into the children without checking for none, so an empty set is refused on
    // creation.
    if (Obj().Children().empty()) throw AssetError("Scenes/" + Scenes::Current() + ".json: there are no spawn points");
}

// Walks all points once from a random start, wrapping round: with five points and start 3, the
// order is 3, 4, 0, 1, 2. The first clear one wins.
const Object& SpawnPoints::GetRandomPoint() const {
    const auto points = Obj().Children();
    const auto start = size_t(Random::Range(0, int(points.size())));
    const BattleRoyaleRing* ring = GameCore::Ring();
    std::vector<const Object*> okayPoints;
    for (size_t i = 0; i < points.size(); ++i) {
        const Object& point = *points[(start + i) % points.size()];
        if (ring && ring->IsOutside(point.Position())) continue;
        if (!IsTaken(point, kClearOfFighters) && !IsNear(GameCore::Me, point, kClearOfPlayer)) return point;
        // Inside the ring but crowded: kept as second best.
        okayPoints.push_back(&point);
    }
    // If every point lies outside the ring, the random start is used all the same, so the caller
    // always gets a point.
    return okayPoints.empty() ? *points[start] : *Random::Pick(okayPoints);
}

std::span<Object* const> SpawnPoints::TutorialPoints() const {
    return tutorialPoints ? tutorialPoints->Children() : std::span<Object* const>();
}

// The player always gets the first tutorial point. A bot gets the first one with no fighter close
// by, or the first of all when every one is taken. Scenes without tutorial points use the first
// ordinary one.
const Object& SpawnPoints::GetTutorialSpawnPoint(bool isMine) const {
    if (TutorialPoints().empty()) return Obj().Child(0);
    for (const Object* point : TutorialPoints()) {
        if (isMine || !IsTaken(*point, kClearInTutorial)) return *point;
    }
    return tutorialPoints->Child(0);
}

}  // namespace ferro
