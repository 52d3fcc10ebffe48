#pragma once

#include <vector>

#include "engine/anim/curve.h"
#include "game/ui/ui_base.h"

namespace ferro {

// One spark on its way to the experience bar. Its object is active while it flies.
class CanvasParticle final : public Component {
public:
    void Load(ComponentFields& f) override;
    // The points are fractions of the screen.
    void Run(Vec2 start, Vec2 end, const Curve& curve);

private:
    void OnFrame(float deltaTime) override;
    void place();

    Ref<Box> rt;
    const Curve* offsetCurve = nullptr;  // its effect's
    Vec2 from{0}, to{0}, randomOffset{0};
    float animationTime = 1.5f;
    float timer = 0;
};

// Flies sparks from where experience was won to the bar at the top.
class UILevelProgressEffect final : public UIBase {
public:
    void Load(ComponentFields& f) override;
    // Fewer fly when the rest are still under way.
    void Emit(int number, Vec3 worldPosition);

private:
    std::vector<Ref<CanvasParticle>> particlesCache;
    Curve offsetCurve;  // how far a spark swerves, over its flight
};

}  // namespace ferro
