#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ferro {

class Character;
class Trail;

// A pooled lightning: either a chain that jumps from fighter to fighter, or a bolt that is only seen.
class LightningController final : public Component {
public:
    static constexpr Vec3 kHeight{0, 0.7f, 0};

    void Load(ComponentFields& f) override;
    // The first target has been hit by the projectile already, and is spared.
    void StartFrom(Character& newOwner, Character& first);
    Routine StartFromTo(Vec3 from, Ref<Character> target);

private:
    void OnFrame(float deltaTime) override;
    void appearAt(Vec3 position);
    void moveFrom(Character& target);
    Character* nextTarget() const;

    Ref<Object> strike;  // the flash and the sound
    std::vector<Ref<Trail>> trails;
    int maxMoves = 6;

    Ref<Character> owner, currentTarget;
    std::vector<Ref<Character>> chars;  // struck so far
    float waitTime = 0;
    bool disableUpdate = false;
};

}  // namespace ferro
