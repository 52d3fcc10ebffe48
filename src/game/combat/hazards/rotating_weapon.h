#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ferro {

class Character;

// The blades that circle a character with the RotatingWeapon1 perk, one for each of its levels.
class CharacterRotatingWeapon final : public Component {
public:
    void Load(ComponentFields& f) override;
    void SetChar(Character& owner);
    // Brings the blades in line with the perk's level. The dead have none.
    void Refresh();

    bool IsDamageApplyed(const Character& target) const { return &target != character.Get(); }
    int16_t GetDamage() const;

    Ref<Character> character;

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    std::vector<Ref<Object>> points;
    int maxPoints = 5;
    int activePointsNumber = 0;
    float rotatingSpeed = 1;  // turns a second
    float rotatingValue = 0;  // radians
    float lastFrameRotation = 0;
};

}  // namespace ferro
