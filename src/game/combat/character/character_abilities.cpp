// The heroes' active abilities, and the forms that they and spells put a character in.
// A timed end is never called off: the first one to come due ends the state.
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/bots/bots_manager.h"
#include "game/combat/character/character.h"
#include "game/combat/hazards/magic_wall.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/match/game_core.h"

namespace ferro {
namespace {

// The dash's states outlast its visual: undead and the extra punch damage hold for this second,
// while the effect is hidden after kDashEffectSeconds, half of it.
constexpr float kDashStateSeconds = 1;
constexpr float kDashEffectSeconds = 0.5f;
constexpr float kStrikeEffectSeconds = 1;
constexpr int kZombies = 3;

const AudioSettings& Sounds() {
    return Core::GameSettings->Audio;
}

}  // namespace

void Character::showFor(Object& effect, float seconds) {
    effect.SetActive(false);  // so that it plays from its start
    effect.SetActive(true);
    after(seconds, [effect = Ref(&effect)] { effect->SetActive(false); });
}

// Sets the velocity along the facing direction, then turns on up to two independent states. An
// attack dash deals no damage here: it fills addPunchDamage, which makes OnCollisionEnter punch
// whoever is bumped, even without the Punch perk.
void Character::Dash(float power, bool undeadDash, bool attack, float damageFactor) {
    dashVelocity = Obj().Forward() * power;
    if (undeadDash) {
        undead = true;
        after(kDashStateSeconds, [this] { undead = false; });
    }
    if (attack) {
        // Assigned, not added, so a second attack dash replaces the value: a final weapon damage
        // of 50 with a factor of 1.5 gives 75.
        addPunchDamage = RoundToInt(weapon->getFinalDamage() * damageFactor);
        after(kDashStateSeconds, [this] { addPunchDamage = 0; });
    }
    // Undead wins over attack for the looks: a dash that is both shows the shadow particles and
    // plays the plain dash sound, yet still carries its punch damage.
    ParticleSystem& effect = undeadDash ? *shadowDashParticles : attack ? *attackDashParticles : *dashParticles;
    showFor(effect.Obj(), kDashEffectSeconds);
    effect.Play();
    PlaySound(attack && !undeadDash ? Sounds().AttackDashSFX : Sounds().DashSFX);
}

void Character::BuildWall(const PerkData& perk) {
    // The pool may have no wall to give; then only the sound plays.
    if (auto* wall = Core::GetFromPool<MagicWall>(Core::GameSettings->Templates.magicWallTemplate)) {
        wall->Config(*this, &perk, true);
    }
    PlaySound(Sounds().ShieldSFX);
}

void Character::ActivateShield(float seconds) {
    showFor(shieldGraphics->Obj(), seconds);
    shieldGraphics->Config(*this, nullptr, false);
    PlaySound(Sounds().ShieldSFX);
}

void Character::StartInvisiable(float seconds) {
    SetInvisiable(true);
    invisiableParticles->Play();
    after(seconds, [this] { SetInvisiable(false); });
    PlaySound(Sounds().BuffSFX);
}

void Character::StartAstralForm(float seconds) {
    SetAstralForm(true);
    after(seconds, [this] { SetAstralForm(false); });
    PlaySound(Sounds().BuffSFX);
}

void Character::StartRage(float seconds) {
    SetRage(true);
    after(seconds, [this] { SetRage(false); });
    PlaySound(Sounds().BuffSFX);
}

void Character::MeleeMagicHit(float damageFactor) {
    showFor(*meleeActionEffect, kStrikeEffectSeconds);
    weapon->AttackEnemiesInFromOfMe(damageFactor);
    PlaySound(Sounds().MeleeAttackSFX);
}

// The seconds time only the visual here; the weapon's stun call is given no length.
void Character::MeleeStunHit(float effectSeconds) {
    showFor(*meleeActionEffect, effectSeconds);
    weapon->StunEnemiesInFromOfMe();
}

void Character::CircleMagicHit(float damageFactor) {
    showFor(*circleActionEffect, kStrikeEffectSeconds);
    weapon->AttackEnemiesAroundMe(damageFactor);
    PlaySound(Sounds().CircleAttackSFX);
}

void Character::CircleFrostHit(float effectSeconds) {
    showFor(*frostbiteEffect, effectSeconds);
    weapon->StunEnemiesAroundMe();
    PlaySound(Sounds().FrostbiteSFX);
}

void Character::SummonZombie(const std::vector<float>& values) {
    for (int i = 0; i < kZombies; ++i) GameCore::Bots->SpawnZombie(*this, values);
}

void Character::SummonElemental(const std::vector<float>& values) {
    GameCore::Bots->SpawnElemental(*this, values);
}

void Character::SetInvisiable(bool active) {
    // The skin is touched only when the state really changes, so repeated calls with the same
    // value do nothing.
    if (std::exchange(IsInvisiable, active) != active) skin->SetDrawn(!active);
}

void Character::SetAstralForm(bool active) {
    // Without its graphics the form is not entered at all: the flag stays as it was, and so does
    // the speed.
    if (!astralFormGraphics) return;
    IsAstralForm = active;
    astralFormGraphics->SetActive(active);
    // Comes after the flag, since moveSpeed is a stored copy of GetMoveSpeed() and has to be taken
    // in the new state.
    updateMoveSpeed();
}

void Character::SetRage(bool active) {
    if (!rageEffect) return;
    IsRage = active;
    rageEffect->SetActive(active);
}

// The perk is kept as a bare pointer, so it must outlive the form. While isStoneForm is set,
// OnCollisionEnter ignores bumps from either side, and the kinematic body is not moved by physics
// forces.
void Character::SetActiveStoneForm(bool active, const SpellPerk* perk) {
    rb->SetKinematic(active);
    stoneFormPerk = perk;
    isStoneForm = active;
    skin->SetActive(!active);
}

}  // namespace ferro
