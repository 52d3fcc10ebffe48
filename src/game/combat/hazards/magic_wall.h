#pragma once

#include "engine/scene/component.h"

namespace ferro {

class Character;
struct PerkData;

// Stops every projectile but its owner's: the Wall ability's wall, or the shield round a character.
class MagicWall final : public Component {
public:
    // An `updatable` wall comes from the pool: it stands before its owner for the perk's time.
    void Config(Character& newOwner, const PerkData* perk, bool isUpdatable);

    Ref<Character> owner;

private:
    void OnFrame(float deltaTime) override;

    bool updatable = false;
    float liveTime = 0;
};

}  // namespace ferro
