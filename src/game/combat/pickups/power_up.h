#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/combat/pickups/power_up_type.h"
#include "game/core/utils.h"

namespace ferro {

class Fields;
class Text;

// One thing that a stand may offer.
struct PowerUpConfig final : IWeighted {
    void Load(Fields& f);
    int GetWeight() const override { return weight; }

    PowerUpType type = PowerUpType::None;
    int weight = 1;
    float duration = 20;
    Ref<Object> graphics;  // the stand's descendant that is named like the type
};

// A stand that offers a power-up to whoever steps on it, and another a while later.
class PowerUp final : public Component {
public:
    void Load(ComponentFields& f) override;
    void PowerUpTaken();

    bool isReady = false;
    const PowerUpConfig* currentConfig = nullptr;

private:
    void OnStart() override { offer(); }
    void OnFrame(float deltaTime) override;
    void offer();
    void show();

    std::vector<PowerUpConfig> configs;
    Ref<Text> restoreTimerField;
    Ref<Object> countdown, takeEffect;
    float restoreTime = 20;
    float restoreTimer = 0;
    int lastRestoreTime = -1;
};

}  // namespace ferro
