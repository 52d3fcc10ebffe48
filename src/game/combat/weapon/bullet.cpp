/*
 * Flies one pooled projectile from its throw to its burst. Throw builds a fresh flight from the
 * owner's perks and the spell's. Each frame then measures the path and runs the spell's
 * behaviours, while trigger contacts decide between a hit, a rebound and the end. Frames and
 * contacts share one distance counter, which limits the range. After finish sets `stop`, contacts
 * are ignored and frames only count down to the return to the pool.
 */
#include "game/combat/weapon/bullet.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line.h"
#include "engine/scene/component_fields.h"
#include "game/audio/audio_manager.h"
#include "game/combat/character/character.h"
#include "game/combat/hazards/magic_wall.h"
#include "game/combat/view/view_effects.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/data/spells_data.h"
#include "game/data/weapons_data.h"
#include "game/match/game_core.h"

namespace ferro {
namespace {

constexpr float kBotSpeedFactor = 0.8f;
constexpr float kInstaSpeed = 100;
constexpr float kSplitSpeed = 3;
constexpr float kBurnAuraDamageFactor = 0.75f;
constexpr float kViewDriftSpeed = 10;
constexpr float kLingerSeconds = 2;
constexpr float kBeamSeconds = 0.3f;
// Walls do not count this close to the start, or a throw along a wall would end in it.
constexpr float kMuzzleDistance = 0.25f;

bool IsObstacle(const Collider& collider) {
    return collider.Obj().Layer() == Layers::Index("Obstacles");
}

}  // namespace

FERRO_COMPONENT(Bullet);

void Bullet::Load(ComponentFields& f) {
    f.BindOwn(rb);
    f.Bind("pivot", pivot);
    f.Bind("view", view);
    f.BindOptional("explosion", explosion);
    f.BindOptional("penetrationFx", penetrationFx);
    f.BindOptional("weaponHolder", weaponHolder);
    weaponEffect = Obj().GetInChildren<WeaponEffectPivot>();
    trails = Obj().GetAllInChildren<Trail>();
    // Read once from the template, because later throws and behaviours move and scale `view`.
    basePosition = view->LocalPosition();
    baseScale = view->LocalScale().x;
}

Bullet* Bullet::Spawn(const Launch& launch) {
    Bullet* bullet = Core::GetFromPool<Bullet>(launch.spell->GetProjectileName());
    if (bullet) bullet->Throw(launch);
    return bullet;
}

void Bullet::Throw(const Launch& launch) {
    spell = launch.spell;
    owner = launch.owner;
    // Left over from the last throw, these would tie this one to an old volley and its hits.
    waveParentBullet = {};
    hitPlayers.clear();
    const PerksProgress& perks = *owner->perksProgress;

    flight = {};
    flight.isSplited = launch.isSplit;
    flight.prevPosition = launch.position;
    flight.dontTouchThisCharacter = launch.dontTouchThisCharacter;
    // The perk stretches whole throws only: at a value of 1.2, a range of 10 becomes 12, but stays
    // 10 for a split piece.
    flight.maxDistance = launch.maxDistance * (launch.isSplit ? 1 : perks.GetPerkValue(PerkType::ThrowDistance));
    flight.piercesPlayers = perks.Has(PerkType::BulletPlayersPenetration) || carried(PerkType::PlayersPenetration);
    flight.piercesObstacles =
        perks.Has(PerkType::BulletObstaclesPenetration) || carried(PerkType::ObstaclesPenetration);
    flight.rebounds = perks.Has(PerkType::BulletObstaclesRebound) || carried(PerkType::BulletObstaclesRebound);

    flight.damageFactor = launch.damageFactor;
    if (const SpellPerk* bonus = carried(PerkType::BonusDamage)) flight.damageFactor *= bonus->value;
    if (carried(PerkType::BurnInRadius)) flight.damageFactor *= kBurnAuraDamageFactor;
    // This zeroes the factor whatever came before. The whirl's own periodic damage goes through
    // damageTimes, which does not read it.
    if (carried(PerkType::Whirl)) flight.damageFactor = 0;

    float speed =
        spell->bulletSpeed * (owner->isBot() ? kBotSpeedFactor : 1) * perks.GetPerkValue(PerkType::BulletSpeed);
    // The order is the precedence: InstaBullet replaces the speed with its bot and perk factors,
    // and a split piece overrides even that.
    if (carried(PerkType::InstaBullet)) speed = kInstaSpeed;
    if (launch.isSplit) speed = kSplitSpeed;
    Obj().SetPosition(launch.position);
    Obj().SetRotation(LookRotation(launch.direction));
    // Forward comes from the rotation, which must therefore be set first.
    rb->velocity = Obj().Forward() * speed;

    // An owner already in stone form is not taken as a rider again. The take-off point is kept for
    // dropPassengers, which lands the rider with it.
    if (const SpellPerk* stoneForm = carried(PerkType::StoneForm); stoneForm && !owner->isStoneForm) {
        flight.rider = {owner, owner->Position()};
        owner->SetActiveStoneForm(true, stoneForm);
    }

    if (explosion) explosion->SetActive(false);
    if (penetrationFx) penetrationFx->SetActive(false);
    view->SetPosition(launch.viewStartPosition);
    view->SetLocalScale(Vec3(perks.GetPerkValue(PerkType::BulletSize) * baseScale));
    pivot->SetActive(true);
    // Cleared only after the projectile and its view have moved, or the trails would streak from
    // the old place to the new one.
    for (Trail* trail : trails) trail->Clear();
    if (weaponEffect) weaponEffect->SetActiveQuadPowerUpEffect(owner->isQuadDamagePowerUpActive);
    showWeapon();
}

void Bullet::showWeapon() {
    const WeaponView* weapon = owner->weapon->chosenSlot.view;
    if (weaponHolder && weapon) weaponModel = TakeWeaponModel(*weapon, *weaponHolder);
}

void Bullet::putWeaponAway() {
    // Emptying the reference as the model goes back keeps a second call from returning it twice.
    if (weaponModel) Core::ReturnToPool(*std::exchange(weaponModel, nullptr));
}

const SpellPerk* Bullet::carried(PerkType type) const {
    return spell->GetPerkData(type);
}

int64_t Bullet::damageTimes(float factor) const {
    // The fraction is cut off, not rounded: a factor of 0.5 on 25 damage gives 12.
    return TruncateToLong(factor * owner->weapon->getFinalDamage());
}

void Bullet::setVelocity(Vec3 direction) {
    // Only the heading changes: a velocity of (3, 0, 4) turned towards (1, 0, 0) becomes (5, 0,
    // 0).
    rb->velocity = Normalized(direction) * glm::length(rb->velocity);
}

void Bullet::DestroyBullet() {
    putWeaponAway();
    Core::ReturnToPool(Obj());
}

void Bullet::OnDisable() {
    // Tied to disabling and not to the burst, so that passengers are also let go when the flight
    // is cut short.
    dropPassengers();
}

void Bullet::measureDistance() {
    // The exchange moves the mark up to the present position while handing back the old one, so no
    // stretch is counted twice.
    flight.distanceCounter += glm::distance(std::exchange(flight.prevPosition, Obj().Position()), Obj().Position());
}

void Bullet::OnFrame(float deltaTime) {
    if (!GameCore::IsHere() || !owner) return DestroyBullet();
    if (flight.stop) {
        flight.returnTimer -= deltaTime;
        // The timer runs down from 2, so the pivot vanishes 0.3 seconds after the end, once it is
        // below 1.7. The rest of the time is left for the burst.
        if (flight.returnTimer < kLingerSeconds - kBeamSeconds) pivot->SetActive(false);
        if (flight.returnTimer < 0) DestroyBullet();
        return;
    }
    // The frame shows a moment before the last step, which a contact may have measured up to already.
    if (glm::dot(Obj().Position() - flight.prevPosition, rb->velocity) > 0) measureDistance();
    if (flight.distanceCounter > flight.maxDistance) return finish();
    view->SetLocalPosition(MoveTowards(view->LocalPosition(), basePosition, kViewDriftSpeed * deltaTime));
    updateBehaviours(deltaTime);
}

// Ends the flight with its burst.
void Bullet::finish(Character* target) {
    flight.stop = true;
    flight.returnTimer = kLingerSeconds;
    rb->velocity = kZero;
    runExplosion(true, target);
}

void Bullet::OnTriggerEnter(Collider& other) {
    if (flight.stop || flight.isSplited || !owner) return;
    // Must come before the obstacle test, since hitObstacle compares the distance with the muzzle
    // distance and the last frame's figure may be too short.
    measureDistance();
    if (IsObstacle(other)) return flight.rebounds ? rebound() : hitObstacle();

    if (Character* character = other.Obj().Get<Character>()) {
        if (character != flight.dontTouchThisCharacter && !character->IsAstralForm) playerHit(*character);
    } else if (const MagicWall* wall = other.Obj().Get<MagicWall>(); wall && wall->owner != owner.Get()) {
        finish();
    }
}

// Catches a wall that was entered too close to the start: contact at 0.1 is ignored, but if it
// still lasts at 0.3 the flight ends. Rebounding projectiles are left out, or they would turn
// round again on each step of one contact.
void Bullet::OnTriggerStay(Collider& other) {
    if (!flight.stop && !flight.isSplited && owner && !flight.rebounds && IsObstacle(other)) hitObstacle();
}

void Bullet::hitObstacle() {
    if (flight.piercesObstacles || flight.distanceCounter <= kMuzzleDistance) return;
    if (const WeaponView* weapon = owner->weapon->chosenSlot.view; weapon && weaponHolder) {
        Core::Audio->PlayWorldAudio(weapon->hitGroundAudio, Obj().Position());
    }
    finish();
}

// Glances off a slanted wall; from any other it comes straight back.
void Bullet::rebound() {
    constexpr float kRayLength = 3.5f;
    constexpr float kRayHeight = 0.5f;
    const Vec3 forward = Obj().Forward();
    // The ray starts one unit back, because at the moment of contact the projectile may already be
    // inside the wall.
    const auto hit =
        Physics::Raycast(Obj().Position() - forward + kUp * kRayHeight, forward, kRayLength, Layers::Mask("Obstacles"));
    // With no hit, the up vector fails the slant test, so the normal is not read and the
    // projectile turns straight back.
    const Vec3 slope = hit ? glm::abs(hit->normal) : kUp;
    // A normal of (0.7, 0, 0.7) is slanted. One of (1, 0, 0) is not, as its y of 0 is not below
    // its z of 0.
    const bool slanted = slope.y < slope.x && slope.y < slope.z;
    setVelocity(slanted ? glm::reflect(forward, Planar(hit->normal)) : -rb->velocity);
    Obj().SetRotation(LookRotation(rb->velocity));
}

}  // namespace ferro
