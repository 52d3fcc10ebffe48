/*
 * Sends sparks from a point in the world to the experience bar, out of a pool that is filled at
 * load. Emit turns the point into screen fractions and starts idle particles. Each particle then
 * moves itself and switches its object off at the end, which makes it idle again.
 */
#include "game/ui/hud/ui_level_progress_effect.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/widgets/widgets.h"

namespace ferro {
namespace {

constexpr Vec2 kExperienceBar{0.5f, 0.95f};
constexpr float kSwerve = 72;

}  // namespace

FERRO_COMPONENT(CanvasParticle);
FERRO_COMPONENT(UILevelProgressEffect);

void CanvasParticle::Load(ComponentFields& f) {
    f.BindOwn(rt);
    f("animationTime", animationTime);
}

void CanvasParticle::Run(Vec2 start, Vec2 end, const Curve& curve) {
    from = start;
    to = end;
    offsetCurve = &curve;
    randomOffset = Random::Cosmetic().InsideUnitCircle() * kSwerve;
    timer = 0;
    // Placed before it is activated, so it does not appear where its last flight ended.
    place();
    Obj().SetActive(true);
}

void CanvasParticle::OnFrame(float deltaTime) {
    timer += deltaTime;
    timer < animationTime&& offsetCurve ? place() : Obj().SetActive(false);
}

void CanvasParticle::place() {
    const float progress = timer / animationTime;
    rt->anchor = Lerp(from, to, progress);
    rt->position = randomOffset * offsetCurve->Evaluate(progress);
}

void UILevelProgressEffect::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("particlesCache", particlesCache);
    f.Require("offsetCurve", offsetCurve);
}

void UILevelProgressEffect::Emit(int number, Vec3 worldPosition) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // A source outside the view starts at the nearest edge: 1.3 becomes 1.
    const Vec2 from = glm::clamp(Vec2(camera->WorldToViewport(worldPosition)), 0.f, 1.f);
    for (CanvasParticle* particle : particlesCache) {
        // The idle test comes first, so busy particles do not use up the number.
        if (!particle->Obj().ActiveSelf() && number-- > 0) particle->Run(from, kExperienceBar, offsetCurve);
    }
}

}  // namespace ferro
