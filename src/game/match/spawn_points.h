#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ferro {

// Where fighters enter the arena: the children of its object.
class SpawnPoints final : public Component {
public:
    void Load(ComponentFields& f) override;
    // The player's first, then the bots'.
    std::span<Object* const> TutorialPoints() const;

    // Inside the ring, clear of other fighters and out of the player's sight, as far as the points allow.
    const Object& GetRandomPoint() const;
    const Object& GetTutorialSpawnPoint(bool isMine) const;

private:
    void OnCreate() override;

    Ref<Object> tutorialPoints;
};

// Marks of the map, as the children of its object.
class WayPoints final : public Component {
public:
    std::span<Object* const> Points() const { return Obj().Children(); }
};

}  // namespace ferro
