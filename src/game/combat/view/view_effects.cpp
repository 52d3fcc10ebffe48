/*
 * Restarts effects, fits pooled weapon models into a holder, and runs small cosmetic components.
 * Pooled objects come back as their last user left them, so the helpers reset what they hand out.
 * The self-running components keep a timer and draw from the cosmetic random source, while the
 * others wait for a call or an animation event.
 */
#include "game/combat/view/view_effects.h"

#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component_fields.h"
#include "engine/scene/scenes.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/data/weapons_data.h"

namespace ferro {

FERRO_COMPONENT(CharStep);
FERRO_COMPONENT(WeaponPivot);
FERRO_COMPONENT(WeaponEffectPivot);
FERRO_COMPONENT(RandomRotationOrb);
FERRO_COMPONENT(RunParticle);
FERRO_COMPONENT(BloodEffect);
FERRO_COMPONENT(WeaponsPivotInsert);

void PlayEffect(Object* effect) {
    if (!effect) return;
    // An effect still active from its last use has to go off first, or switching it on would
    // change nothing and it would not start over.
    effect->SetActive(false);
    effect->SetActive(true);
}

Object* TakeWeaponModel(const WeaponView& weapon, Object& holder) {
    Object* model = Core::GetFromPool(weapon.modelTemplate);
    if (!model) return nullptr;
    model->SetParent(&holder);
    model->SetLocalPosition(kZero);
    model->SetLocalRotation(kNoRotation);
    model->SetLocalScale(kOne);
    // A model last held under Quad Damage would otherwise come out still glowing.
    if (auto* glow = model->GetInChildren<WeaponEffectPivot>()) glow->SetActiveQuadPowerUpEffect(false);
    return model;
}

void CharStep::OnAnimationEvent(std::string_view name) {
    if (walker && (name == "StepLeft" || name == "StepRight")) walker->SpawnStepParticles(name == "StepLeft");
}

// The glow is made when it is first needed: most weapons never have it.
void WeaponEffectPivot::SetActiveQuadPowerUpEffect(bool active) {
    // Switching off a glow that was never made does nothing. Once made, it is kept and only
    // toggled.
    if (active && !spawnedQuadPowerUpEffect) {
        spawnedQuadPowerUpEffect = &Instantiate(Core::GameSettings->Templates.quadPowerUpEffect, &Obj());
    }
    if (spawnedQuadPowerUpEffect) spawnedQuadPowerUpEffect->SetActive(active);
}

void RandomRotationOrb::Load(ComponentFields& f) {
    f("speed", speed);
}

void RandomRotationOrb::OnCreate() {
    curretRotation = Random::Cosmetic().Rotation();
}

void RandomRotationOrb::OnFrame(float deltaTime) {
    constexpr float kGoalSeconds = 2;
    constexpr float kWanderRate = 0.05f;
    // The timer starts at zero, so the first frame already picks a goal.
    if ((timer -= deltaTime) <= 0) {
        timer = kGoalSeconds;
        randomRotation = Random::Cosmetic().Rotation();
    }
    // Over the two seconds that a goal lasts, this covers only about a tenth of the way to it, so
    // the axis drifts and never jumps.
    curretRotation = Slerp(curretRotation, randomRotation, deltaTime * kWanderRate);
    // Normalising leaves only a direction, so the pace depends on `speed` alone.
    Obj().Rotate(Normalized(EulerAngles(curretRotation)) * speed * deltaTime);
}

void RunParticle::Load(ComponentFields& f) {
    f.Require("period", period);
    f.BindOwn(sys);
}

void RunParticle::OnCreate() {
    timer = Random::Cosmetic().Range(0.f, period);
}

void RunParticle::OnFrame(float deltaTime) {
    if ((timer += deltaTime) <= period) return;
    timer = 0;
    sys->Play();
}

void BloodEffect::Load(ComponentFields& f) {
    f.Bind("particles", particles);
    // Emit takes a remainder by the size of this list, so an empty one must be refused here.
    if (particles.empty()) f.Fail("there are no particle systems");
}

void BloodEffect::Emit(Vec3 position, Quat rotation) {
    ParticleSystem& splash = *particles[currentIndex++ % particles.size()];
    splash.Obj().SetPosition(position);
    splash.Obj().SetRotation(rotation);
    splash.Play();
}

void WeaponsPivotInsert::Load(ComponentFields& f) {
    f.Require("insertObject", insertObject);
    f("go", go);
}

void WeaponsPivotInsert::OnFrame(float) {
    // Lowering the flag as it is read makes one request one pass.
    if (!std::exchange(go, false)) return;
    for (Object* object : Scenes::TopLevel()) insertBelow(*object);
}

void WeaponsPivotInsert::insertBelow(Object& object) const {
    // A filled socket is passed over, so a second run adds no second copy.
    if (object.Name() == "Dummy Prop Right" && object.Children().empty()) {
        return insertObject->Instantiate(kZero, kNoRotation, &object).SetLocalScale(kZero);
    }
    for (Object* child : object.Children()) insertBelow(*child);
}

}  // namespace ferro
