// Small components that sit on hero models, weapon models, projectiles and scenery.
#pragma once

#include <vector>

#include "engine/scene/blueprint.h"

namespace ferro {

class Character;
class ParticleSystem;
struct WeaponView;

// Shows an effect object from its beginning: its particles, and its sound if it has one. Takes null.
void PlayEffect(Object* effect);

// A weapon's model from its pool, put under `holder` as its template has it. Null without a pool.
Object* TakeWeaponModel(const WeaponView& weapon, Object& holder);

// Turns the footfalls of a hero's run clip into footprints.
class CharStep final : public Component {
public:
    void OnAnimationEvent(std::string_view name) override;

    Ref<Character> walker;  // none in the lobby
};

// Marks where a hero holds the weapon.
class WeaponPivot final : public Component {};

// Marks where a weapon or a projectile glows under Quad Damage.
class WeaponEffectPivot final : public Component {
public:
    void SetActiveQuadPowerUpEffect(bool active);

private:
    Ref<Object> spawnedQuadPowerUpEffect;
};

// Tumbles its object about an axis that wanders.
class RandomRotationOrb final : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    float speed = 180;
    float timer = 0;
    Quat randomRotation = kNoRotation;
    Quat curretRotation = kNoRotation;
};

// Plays its object's particles again and again, out of step with others of its kind.
class RunParticle final : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    float period = 1;
    float timer = 0;
    Ref<ParticleSystem> sys;
};

// The splash of a projectile's hit. Its particle systems take turns, so that several hits in a frame all show.
class BloodEffect final : public Component {
public:
    void Load(ComponentFields& f) override;
    void Emit(Vec3 position, Quat rotation);

private:
    std::vector<Ref<ParticleSystem>> particles;
    size_t currentIndex = 0;
};

// A modeller's tool: once `go` is set, it puts a copy of `insertObject` into every empty right-hand socket.
class WeaponsPivotInsert final : public Component {
public:
    void Load(ComponentFields& f) override;

    bool go = false;

private:
    void OnFrame(float) override;
    void insertBelow(Object& object) const;

    Blueprint::Ptr insertObject;
};

}  // namespace ferro
