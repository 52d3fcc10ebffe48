#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ferro {

class Character;
class RigidBody;

// A pooled pickup that jumps out of a fight and lies where it lands.
class DroppedItem : public Component {
public:
    void Load(ComponentFields& f) override;
    // Hides the item and plays its effect. Whoever took it returns it to its pool later.
    void TakeEffect();
    float Age() const;

    bool taken = false;

protected:
    // `toward` need not be flat or of length 1: only its part along the ground counts.
    void drop(Vec3 position, Vec3 toward, Object& look);
    static Vec3 AnyDirection();

    Ref<Object> graphicsGeneral;

private:
    Ref<RigidBody> rb;
    Ref<Object> particles;
    Ref<Object> shown;
    float power = 150;
    double spawnTime = 0;
};

// The currency of the hero portal. Only the player takes it.
class PortalCrystal final : public DroppedItem {
public:
    void Activate(Vec3 position, const Character* magnetTo);
    // Not at once, or a crystal that the player drops would never leave their hands.
    bool Takable() const;
};

// Heals whoever takes it; one with an owner is for them alone.
class HealthItem final : public DroppedItem {
public:
    void Load(ComponentFields& f) override;
    void Activate(Vec3 position, Character* newOwner, const Character* magnetTo);

    Ref<Character> owner;

private:
    Ref<Object> graphicsWithOwnerMine, graphicsWithOwnerEnemy;
};

// Keeps the health items of a match, and clears away those that the player has left far behind.
class HealthsItemsManager final : public Component {
public:
    void SpawnHealthItem(Vec3 position, int number, Character* owner, const Character* magnetTo);
    void RemoveItem(HealthItem& item);
    void RemoveAll();

private:
    void OnFrame(float deltaTime) override;

    std::vector<Ref<HealthItem>> healthOnBoard;
    float updateTimer = 0;
};

}  // namespace ferro
