/*
 * Scatters pooled points over a grid and tops them up as they are taken. Load checks the corners,
 * OnCreate sizes the grid from them, and joining a room makes the first fill and enables a refill
 * of one try per physics step. Every slot goes through cell(), and pointsNumber counts the filled
 * ones, so the two must change together. Power-up stands are found once, at the start.
 */
#include "game/combat/pickups/bonuses_spawner.h"

#include "engine/nav/nav_surface.h"
#include "engine/scene/component_fields.h"
#include "engine/scene/scenes.h"
#include "game/combat/pickups/power_up.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"

namespace ferro {
namespace {

// Points lie on even cells only, where the player looks for them.
constexpr int kSpacing = 2;
constexpr float kScatter = 0.6f;
constexpr float kCellReach = 0.8f;
constexpr int kMaxSteps = 11;
constexpr float kPointHeight = 0.07f;

int RaiseToEven(int value) {
    // Rounds upward for negatives too: 5 becomes 6, and -3 becomes -2.
    return value + (value & 1);
}

}  // namespace

FERRO_COMPONENT(BonusesSpawner);

void BonusesSpawner::Load(ComponentFields& f) {
    f("MaxBonuses", MaxBonuses);
    f.Bind("leftBottom", corners.leftBottom);
    f.Bind("rightTop", corners.rightTop);
    const Vec3 size = corners.rightTop->Position() - corners.leftBottom->Position();
    if (size.x <= 0 || size.z <= 0) f.Fail("rightTop must lie right of and beyond leftBottom");
}

void BonusesSpawner::OnCreate() {
    minx = TruncateToInt(corners.leftBottom->Position().x);
    minz = TruncateToInt(corners.leftBottom->Position().z);
    maxx = TruncateToInt(corners.rightTop->Position().x);
    maxz = TruncateToInt(corners.rightTop->Position().z);
    // Both borders belong to the grid, hence the + 1.
    points.resize(size_t((maxx - minx + 1) * (maxz - minz + 1)));
}

void BonusesSpawner::OnStart() {
    for (PowerUp* stand : Scenes::FindAll<PowerUp>()) powerUps.emplace_back(stand);
}

void BonusesSpawner::OnJoinedRoomCustom() {
    // The number of tries is fixed beforehand, because a try can fail on a crowded field.
    // OnPhysicsStep makes up the shortfall.
    for (int attempts = MaxBonuses - pointsNumber; attempts > 0; --attempts) spawnRandomPoint();
    isEnabled = true;
}

void BonusesSpawner::OnPhysicsStep() {
    if (isEnabled && pointsNumber < MaxBonuses) spawnRandomPoint();
}

Ref<Object>* BonusesSpawner::cell(int x, int z) {
    if (x < minx || x > maxx || z < minz || z > maxz) return nullptr;
    // With minx = -2, maxx = 2 and minz = 0, cell (1, 3) has the index 3 * 5 + 1 + 2 = 18.
    return &points[size_t((z - minz) * (maxx - minx + 1) + x - minx)];
}

// Tries a random cell, and then a few that follow it.
void BonusesSpawner::spawnRandomPoint() {
    // An odd maxx can be raised to maxx + 1, outside the grid. cell() then gives null, and the
    // walk moves on.
    int x = RaiseToEven(Random::Range(minx, maxx + 1));
    int z = RaiseToEven(Random::Range(minz, maxz + 1));
    Vec3 offset{Random::Range(-kScatter, kScatter), 0, Random::Range(-kScatter, kScatter)};
    for (int step = 0; step <= kMaxSteps; ++step) {
        const Vec3 center(x, 0, z);
        const std::optional<Vec3> ground = NavSurface::Mesh().Sample(center + offset, step == 0 ? kCellReach : 0);
        if (ground && Utils::CheckPlanarDistance(*ground, center, kCellReach)) {
            // Later steps reuse the corrected offset, so the points of one walk sit alike in their
            // cells.
            offset = *ground - center;
            if (Ref<Object>* slot = cell(x, z); slot && !*slot) return spawnPoint(*slot, *ground);
        }
        if ((x += kSpacing) <= maxx) continue;
        x = RaiseToEven(minx);
        if ((z += kSpacing) > maxz) z = RaiseToEven(minz);
    }
}

void BonusesSpawner::spawnPoint(Ref<Object>& slot, Vec3 position) {
    const auto& templates = Core::GameSettings->Templates.pointTemplates;
    slot = Core::GetFromPool(templates[size_t(pointsNumber) % templates.size()]);
    if (!slot) return;
    slot->SetPosition(position + kUp * kPointHeight);
    // Counted only once the pool has delivered; otherwise the slot stays empty for another try.
    ++pointsNumber;
}

bool BonusesSpawner::TryToGetPoint(int x, int z) {
    Ref<Object>* slot = cell(x, z);
    if (!slot || !*slot) return false;
    Core::ReturnToPool(*std::exchange(*slot, nullptr));
    --pointsNumber;
    return true;
}

void BonusesSpawner::RemoveAll() {
    // Comes first, or the next physics step would begin to refill the field.
    isEnabled = false;
    for (int z = minz; z <= maxz; ++z) {
        for (int x = minx; x <= maxx; ++x) TryToGetPoint(x, z);
    }
}

const Object* BonusesSpawner::GetBonusInRaius(Vec3 position, float radius) const {
    for (const PowerUp* stand : powerUps) {
        if (stand && stand->isReady && Utils::CheckPlanarDistance(stand->Obj().Position(), position, radius))
            return &stand->Obj();
    }
    return nullptr;
}

}  // namespace ferro
