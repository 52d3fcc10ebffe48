#pragma once

#include <array>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace ferro {

class Character;
class PerksProgress;
struct PerkData;
struct WeaponData;
struct WeaponView;

// The weapon in a character's hands.
struct WeaponInSlot {
    bool hasWeaponInHands() const { return shotDelayCounter <= 0; }
    float GetShotDelayWithPerk(const PerksProgress& progress) const;

    const WeaponData* data = nullptr;  // null for an empty hand
    const WeaponView* view = nullptr;
    float shotDelay = 0;
    float shotDelayCounter = 0;
    float damage = 0;
    float distance = 0;
};

// One of a hero's active abilities, and its reload.
struct ActionSlot {
    void RunAction(Character& owner) const;

    const PerkData* action;
    float actionDelay;
    float actionDelayCounter = 0;
};

// Turns a character's input into throws and abilities. A throw is only asked for here: CharSkin lets the projectiles
// go.
class CharWeapon final : public Component {
public:
    void Init();
    void SetWeapon(int weaponId);
    // Missing abilities leave no gap: the second one then answers the first button.
    void SetActions(std::array<const PerkData*, 2> actions);
    void Reset();
    void ResetShotDelay() { chosenSlot.shotDelayCounter = 0; }
    void update(float deltaTime);

    // The damage of one hit, with every perk and passive that applies now.
    float getFinalDamage() const;

    // These spare nobody but the owner.
    void AttackEnemiesInFromOfMe(float damageFactor);
    void AttackEnemiesAroundMe(float damageFactor);
    void StunEnemiesInFromOfMe();
    void StunEnemiesAroundMe();

    Event<const WeaponInSlot&> onSlotsUpdated;
    WeaponInSlot chosenSlot;
    std::vector<ActionSlot> actionSlots;

private:
    void reload(float deltaTime);
    void showReload() const;
    void startThrow();
    void spawnEffects();
    void useAction(size_t slot);
    void reveal();
    void attackAround(Vec3 center, float radius, float damageFactor);
    void stunAround(Vec3 center, float radius);

    Ref<Character> character;
};

}  // namespace ferro
