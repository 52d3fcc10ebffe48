/*
 * Stands a pooled wall half a unit ahead of its owner, turned the same way, and returns it to the
 * pool when its time runs out.
 */
#include "game/combat/hazards/magic_wall.h"

#include "game/combat/character/character.h"
#include "game/core/core.h"

namespace ferro {

FERRO_COMPONENT(MagicWall);

void MagicWall::Config(Character& newOwner, const PerkData* perk, bool isUpdatable) {
    constexpr float kDistanceAhead = 0.5f;
    owner = &newOwner;
    updatable = isUpdatable;
    // The perk is not read for a wall that isn't updatable.
    if (!updatable) return;
    liveTime = perk->ValueByUpgradeFloat(0);
    Obj().SetPosition(owner->Position() + owner->Obj().Forward() * kDistanceAhead);
    Obj().SetRotation(owner->Obj().Rotation());
}

void MagicWall::OnFrame(float deltaTime) {
    if (updatable && (liveTime -= deltaTime) <= 0) Core::ReturnToPool(Obj());
}

}  // namespace ferro
