#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace ferro {

class PowerUp;

// Two opposite corners of the playing field.
struct Corners {
    Ref<Object> leftBottom, rightTop;
};

// Keeps the field strewn with bonus points, at most one on each cell of a grid, and knows the power-up stands.
class BonusesSpawner final : public Component {
public:
    void Load(ComponentFields& f) override;

    // Fills the field, and from then on replaces what is taken.
    void OnJoinedRoomCustom();
    // Takes the point of a cell, if it has one.
    bool TryToGetPoint(int x, int z);
    // A stand within reach that has something to offer, or null.
    const Object* GetBonusInRaius(Vec3 position, float radius) const;
    // Gives all points back to their pools, and stops refilling.
    void RemoveAll();

    Corners corners;
    int MaxBonuses = 3000;
    int pointsNumber = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    Ref<Object>* cell(int x, int z);
    void spawnRandomPoint();
    void spawnPoint(Ref<Object>& slot, Vec3 position);

    bool isEnabled = false;
    int minx = 0, maxx = 0, minz = 0, maxz = 0;
    std::vector<Ref<Object>> points;  // row by row
    std::vector<Ref<PowerUp>> powerUps;
};

}  // namespace ferro
