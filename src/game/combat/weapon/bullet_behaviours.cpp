// What spells make a projectile do while it flies.
#include "engine/physics/rigid_body.h"
#include "game/combat/character/character.h"
#include "game/combat/character/passives_trigger.h"
#include "game/combat/hazards/battle_area.h"
#include "game/combat/hazards/lightning_controller.h"
#include "game/combat/input/player_input.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/weapon/bullet.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/data/spells_data.h"
#include "game/match/game_core.h"

namespace ferro {
namespace {

constexpr float kHomingRange = 6;
constexpr float kTargetSearchPeriod = 0.25f;
constexpr float kFireTrailSpacing = 1;
constexpr float kBurnAuraPeriod = 0.5f;
constexpr float kLightningAuraPeriod = 1;
constexpr float kWhirlPeriod = 0.5f;
constexpr float kWhirlDegreesPerSecond = 720;

// True once every `period` seconds.
bool Due(float& timer, float deltaTime, float period) {
    if ((timer += deltaTime) < period) return false;
    // The overshoot is dropped: with frames of 0.2 seconds, a period of 0.5 comes due at 0.6 and
    // then counts from zero. A very long frame still counts once.
    timer = 0;
    return true;
}

}  // namespace

void Bullet::updateBehaviours(float deltaTime) {
    if (const SpellPerk* perk = carried(PerkType::AutoAim)) updateAutoAim(*perk, deltaTime);
    if (const SpellPerk* perk = carried(PerkType::FireTrail)) updateFireTrail(*perk);
    if (carried(PerkType::Snowball)) updateSnowball();
    if (const SpellPerk* perk = carried(PerkType::BurnInRadius)) updateBurnAura(*perk, deltaTime);
    if (const SpellPerk* perk = carried(PerkType::LightningInRadius)) updateLightningAura(*perk, deltaTime);
    // Throw sets a rider only for a spell with StoneForm, which is why the perk is dereferenced
    // without a test.
    if (flight.rider.character) updateStoneForm(*carried(PerkType::StoneForm), deltaTime);
    if (const SpellPerk* perk = carried(PerkType::Whirl)) updateWhirl(*perk, deltaTime);
}

Character* Bullet::getNearesTarget() const {
    return GameCore::NearestOnScreen(Obj().Position(), kHomingRange,
                                     [this](const Character& character) { return owner->isTargetOkay(&character); });
}

void Bullet::updateAutoAim(const SpellPerk& perk, float deltaTime) {
    // Starts at zero, so the first frame searches. Between searches the target is kept, and its
    // death is checked on each call.
    if ((flight.autoAimTimer -= deltaTime) <= 0) {
        flight.autoAimTimer = kTargetSearchPeriod;
        flight.autoAimTarget = getNearesTarget();
    }
    const Character* target = flight.autoAimTarget;
    if (!target || target->isDead()) return;
    // The perk's value weighs the pull against the present heading. At 0.1, a target square to the
    // flight turns it by about 6 degrees in one call, and setVelocity keeps the speed.
    setVelocity(Normalized(rb->velocity) + Normalized(Planar(target->Position() - Obj().Position())) * perk.value);
}

void Bullet::updateFireTrail(const SpellPerk& perk) {
    if (flight.distanceCounter - flight.fireAreaPrevSpawnDistance < kFireTrailSpacing) return;
    Vec3& spot = flight.fireAreaPrevSpawnPos;
    // The first patch lies where the projectile is. Each later one lies exactly one unit from the
    // last, towards the projectile, so overshoot does not spread them: on a straight flight with a
    // patch at 1.3, a frame at 2.5 lays the next at 2.3.
    spot = flight.fireAreaTrailIndex++ == 0 ? Obj().Position()
                                            : spot + Normalized(Obj().Position() - spot) * kFireTrailSpacing;
    flight.fireAreaPrevSpawnDistance = flight.distanceCounter;
    FireArea::LaySquare(*owner, spot, Obj().Rotation(), perk.value, damageTimes(perk.value2));
}

void Bullet::updateSnowball() {
    constexpr float kStartFactor = 0.7f;
    constexpr float kDistancePerFactor = 10;
    // Grows from 0.7 at the start to 1.2 after 5 units and 1.7 after 10.
    flight.snowBallFactor = flight.distanceCounter / kDistancePerFactor + kStartFactor;
    view->SetLocalScale(Vec3(flight.snowBallFactor));
    // Runs after OnFrame has drifted the view towards its base position, and so has the last word
    // on where it is.
    view->SetLocalPosition(kUp * flight.snowBallFactor);
}

void Bullet::updateBurnAura(const SpellPerk& perk, float deltaTime) {
    if (!Due(flight.damageInRadiusTimer, deltaTime, kBurnAuraPeriod)) return;
    Character::Crowd crowd;
    for (Character* target : Character::FindAround(Obj().Position(), perk.value2, crowd)) {
        // Here `value` is the damage factor, `value2` the radius and `value3` the push. The
        // lightning aura orders them differently, with the radius in `value`.
        if (owner->isTargetOkay(target)) areaHit(*target, perk.value, perk.value3);
    }
}

void Bullet::updateLightningAura(const SpellPerk& perk, float deltaTime) {
    if (!Due(flight.lightningInRadiusTimer, deltaTime, kLightningAuraPeriod)) return;
    Character::Crowd crowd;
    for (Character* target : Character::FindAround(Obj().Position(), perk.value, crowd)) {
        if (!owner->isTargetOkay(target)) continue;
        areaHit(*target, perk.value2, perk.value3);
        owner->passivesTrigger->hitTriggers();
        // The hit has been dealt by now, so without a bolt from the pool only the bolt is missing.
        if (auto* bolt = Core::GetFromPool<LightningController>(Core::GameSettings->Templates.lightning)) {
            bolt->StartRoutine(bolt->StartFromTo(Obj().Position() + LightningController::kHeight, target));
        }
    }
}

void Bullet::updateStoneForm(const SpellPerk& perk, float deltaTime) {
    // The projectile flies on without a dead rider, who stays where he is.
    if (owner->isDead()) return;
    owner->Obj().SetPosition(Obj().Position());
    // The steering is added to a heading of length one: a sideways steer of 1 with `value2` at 5
    // and a frame of 0.02 seconds adds 0.1, again about 6 degrees.
    setVelocity(riderSteering(deltaTime) * perk.value2 * deltaTime + Normalized(rb->velocity));
}

Vec3 Bullet::riderSteering(float deltaTime) {
    if (owner->isMine()) {
        const Vec2 move = owner->input->Move;
        return Normalized(owner->forwardDirection->TransformDirection({move.x, 0, move.y}));
    }
    Ref<Character>& target = flight.stoneFormBotTarget;
    if ((flight.updateStonFormBotTargetTimer += deltaTime) > kTargetSearchPeriod && !target) target = getNearesTarget();
    // A target is otherwise kept for the whole flight, even when another comes nearer. With none,
    // the steering is zero and the heading stays.
    if (target && target->isDead()) target = nullptr;
    // Not normalised: a far target steers harder.
    return target ? Planar(target->Position() - Obj().Position()) : kZero;
}

void Bullet::updateWhirl(const SpellPerk& perk, float deltaTime) {
    // Counted once a frame, outside the loop, so that all captives are hurt together. Inside it,
    // the timer would run faster with each captive.
    const bool hurts = Due(flight.whirlDamageTimer, deltaTime, kWhirlPeriod);
    // Death frees a captive.
    std::erase_if(whirlChars, [](const Passenger& held) { return !held.character || !held.character->isWhirlActive; });
    // The loop relies on the pruning above, for it dereferences each captive without a test.
    for (const Passenger& held : whirlChars) {
        Character& captive = *held.character;
        captive.CarryTo(Obj().Position());
        // At 720 degrees a second, a captive makes one full turn in each damage period of 0.5
        // seconds.
        captive.Obj().Rotate(kUp * kWhirlDegreesPerSecond * deltaTime);
        if (!hurts) continue;
        lifesteal(damageTimes(perk.value));
        owner->ApplyHit(&captive, damageTimes(perk.value), Character::DamageSource::Poison, Obj().Forward(), 0);
    }
}

void Bullet::dropPassengers() {
    // The rider is taken out of the flight before he is landed, so a second call finds nobody. One
    // whose stone form has already ended is not moved.
    if (const Passenger rider = std::exchange(flight.rider, {}); rider.character && rider.character->isStoneForm) {
        rider.character->Land(rider.takeOff);
        rider.character->SetActiveStoneForm(false, nullptr);
    }
    for (const Passenger& held : whirlChars) {
        // Lowering the flag as it is read lands only those still held. Captives freed earlier stay
        // where they are.
        if (held.character && std::exchange(held.character->isWhirlActive, false)) held.character->Land(held.takeOff);
    }
    // Throw does not empty this list, so captives left here would pass to the next throw from the
    // pool.
    whirlChars.clear();
}

}  // namespace ferro
