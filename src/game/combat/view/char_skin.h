#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "game/combat/weapon/shot_pattern.h"
#include "game/data/perk_type.h"

namespace ferro {

class Bullet;
class Character;
class Mesh;
class RigidBody;
class WeaponEffectPivot;
struct PerkData;
struct SkinData;

// The animator parameters that every hero model answers to.
struct AnimHashes {
    static constexpr AnimParameter Dead_b = "Dead";
    static constexpr AnimParameter Run_b = "Run";
    static constexpr AnimParameter SpeedFactor_f = "SpeedFactor";
    static constexpr AnimParameter Throw_t = "Throw";
    static constexpr AnimParameter Victory_t = "Victory";
    static constexpr AnimParameter Lobby_b = "Lobby_b";
};

// Shows a hero with a weapon, both from their pools: for a character, or with no owner in the lobby. It animates the
// model, lets it tumble, and lets go the projectiles of its owner's throws.
class CharSkin final : public Component {
public:
    void Init(Character* newOwner);
    void SetSkin(int id);
    void SetWeapon(int id);
    void ReturnToPool();
    const ferro::SkinData* SkinData() const { return skinData; }
    int SkinId() const;

    // What the player's upgrades of this hero have unlocked, whoever shows it; null for nothing.
    const PerkData* GetSkinActive(int index) const;
    const PerkData* GetSkinPassive(int index) const;

    void SetActive(bool active);
    // Keeps the model animating, but unseen.
    void SetDrawn(bool drawn);
    bool IsOffScreen() const;
    void UpdateShadow();
    void SetQuadDamage(bool active);

    void SetThrow();
    void SetDeath(bool isDead);
    void SetVictory(bool active);
    void UpdateRun(bool run, bool force);
    void SetLobby(bool lobby);
    void SetSpeedFactor(float value);
    // A short squash and flash, to show a hit.
    void Flinch(Color flash = kWhite);

    void SetRagdoll(bool active);
    void RagdollPush(Vec3 direction, float power);

    // The shot leaves after `delay` seconds of UpdateBullets, which counts one physics step.
    void RequestBullet(float delay);
    void UpdateBullets();
    // Recalls the projectiles that are still flying.
    void DestroyBullets();

private:
    void OnFrame(float deltaTime) override;
    const PerkData* unlocked(const std::vector<PerkType>& perks, int index, int firstQuality) const;
    void showFlinch();
    void returnWeapon();
    void updateWeaponSize();
    void spawnBulletWithDelay();

    Ref<Character> owner;
    const ferro::SkinData* skinData = nullptr;
    Ref<Object> skinView, weaponView, weaponPivot, shadowTransform;
    Ref<WeaponEffectPivot> weaponEffectPivot;
    std::vector<Ref<Animator>> animators;  // the main one first
    std::vector<Ref<RigidBody>> rigidbodies;
    std::vector<Ref<Mesh>> rends;
    Ref<RigidBody> pelvisBone;
    bool isRunning = false;
    bool isDrawn = true;
    float flinchLeft = 0;
    Color flinchColor;

    bool spawnBulletRequest = false;
    float bulletDelayCounter = 0;
    ShotPattern pattern;
    std::vector<Lease<Bullet>> spawnedBullets;
};

}  // namespace ferro
