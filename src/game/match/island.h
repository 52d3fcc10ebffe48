// The rest island between two arenas, and the other marks of a battle scene.
#pragma once

#include "engine/scene/object.h"

namespace ferro {

// The rest island. The player arrives at its object's position.
class PlayerTeleportPoint final : public Component {
public:
    enum class IslandType { Start, End };

    static inline Ref<PlayerTeleportPoint> instance;

    void Load(ComponentFields& f) override;
    // Puts out the figures that belong on this type of island.
    void SetType(IslandType type);
    static void UpdateDeveloper();

private:
    void OnCreate() override;
    void updateDeveloper();

    Ref<Object> healChar, healthLabel, trainerChar, trainerLabel;
    Ref<Object> damageChar, damageLabel, maxHealthChar, maxHealthLabel;
    Ref<Object> developerAgressiveChar;
    Ref<Object> isle;  // all of it; off until the player comes
};

// These mark the island's triggers for the player.
class NextArenaTeleport final : public Component {};
class HealPoint final : public Component {};
class PerkPoint final : public Component {};
class DamagePoint final : public Component {};
class MaxHealthPoint final : public Component {};

// Its object exists in the tutorial match only.
class TutorialWalls final : public Component {
    void OnStart() override;
};

// Dresses the map in one of several looks: its object's children.
class MapColor final : public Component {
public:
    static inline int mapIndex = 0;

private:
    void OnCreate() override;
};

}  // namespace ferro
