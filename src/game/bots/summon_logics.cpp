/*
 * Gives summons their strength, taken from the owner and the values passed at the summoning, and
 * their two ways of fighting. The shared updateMovement ends a summon whose owner is gone or dead,
 * and otherwise hands the frame to fight. The zombie moves, keeps to a leash and bites by itself,
 * while the elemental stands still and fires through the weapon.
 */
#include "game/bots/summon_logics.h"

#include "engine/base/random.h"
#include "game/bots/bot_controller.h"
#include "game/combat/character/character.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/core/utils.h"
#include "game/data/game_data.h"

namespace ferro {
namespace {

constexpr int kSummonWeaponId = 21;
constexpr float kShotsPerSecond = 0.25f;
constexpr float kAimingError = 0.25f;

constexpr int kZombieHeroId = 29;
constexpr float kZombieSpeedFactor = 0.8f;
constexpr float kZombieMinSight = 8, kZombieMaxSight = 12;
constexpr float kZombieMinRoam = 4, kZombieMaxRoam = 10;
constexpr float kLeashLength = 7;
constexpr float kBitePeriod = 0.5f;
constexpr float kBiteReach = 2;
constexpr int kBiteDamage = 25;
constexpr float kBiteRagdollPower = 50;

constexpr int kElementalHeroId = 30;
constexpr float kElementalSight = 15;

}  // namespace

BotLogicSummon::BotLogicSummon(SummonController& controller, int heroId)
    : BotLogicFighter(controller), summon(controller), heroId(heroId) {}

StatsContainer BotLogicSummon::GetEquipStats() {
    c.skinId = heroId;
    c.weaponId = kSummonWeaponId;
    // Computed once, so a summon keeps its strength when its owner's changes later. The
    // controller's ids are set before this, on each call.
    if (equipStats) return *equipStats;

    StatsContainer& stats = equipStats.emplace();
    // The values are, in order, the share of the owner's health, the share of their damage, and
    // the speed itself. At least three are needed, since at throws otherwise. The lower bound
    // keeps a tiny share from giving no health.
    stats.health = std::max<int64_t>(1, ScaleDamage(summon.owner->perksProgress->maxHealth, summon.values.at(0)));
    stats.damage = TruncateToLong(summon.owner->weapon->getFinalDamage() * summon.values.at(1));
    stats.moveSpeed = summon.values.at(2);
    stats.shotsPerSecond = kShotsPerSecond;
    stats.AddSkinPerks(Core::GameData->GetSkin(heroId).perks);
    return stats;
}

float BotLogicSummon::aimingError() const {
    return kAimingError;
}

void BotLogicSummon::updateMovement(float deltaTime) {
    // The owner is tested before fight because the zombie reads their position there without a
    // check of its own.
    !summon.owner || summon.owner->isDead() ? character.Suicide() : fight(deltaTime);
}

BotLogicZombie::BotLogicZombie(SummonController& controller) : BotLogicSummon(controller, kZombieHeroId) {}

void BotLogicZombie::onSpawned() {
    BotLogicFighter::onSpawned();
    maxChaseDistance = Random::Range(kZombieMinSight, kZombieMaxSight);
    character.SetMoveSpeedFactor(kZombieSpeedFactor);
}

void BotLogicZombie::fight(float deltaTime) {
    // Beyond 7 metres the leash outranks both the ring and any target: the zombie only roams,
    // toward points picked around its owner.
    if (!Utils::CheckPlanarDistance(character.Position(), summon.owner->Position(), kLeashLength))
        return randomMove(deltaTime);
    if (fleesRing(deltaTime)) return;
    updateTargetPlayer(deltaTime, 0);
    if (!targetPlayer) return randomMove(deltaTime);

    moveAtTarget();
    // The timer also runs while the zombie approaches, so it can bite as soon as its target is
    // within 2 metres, and then at most about twice a second.
    if ((zombieAttackTimer += deltaTime) <= kBitePeriod || targetDistance() >= kBiteReach) return;
    zombieAttackTimer = 0;
    character.skin->SetThrow();
    character.ApplyHit(targetPlayer, kBiteDamage, Character::DamageSource::Weapon, character.Obj().Forward(),
                       kBiteRagdollPower);
}

void BotLogicZombie::chooseRoamPoint() {
    roamToOneOf([this] { return PointAround(summon.owner->Position(), kZombieMinRoam, kZombieMaxRoam); });
}

BotLogicElemental::BotLogicElemental(SummonController& controller) : BotLogicSummon(controller, kElementalHeroId) {}

void BotLogicElemental::onSpawned() {
    BotLogicFighter::onSpawned();
    maxChaseDistance = kElementalSight;
    character.SetMoveSpeedFactor(0);
}

void BotLogicElemental::fight(float deltaTime) {
    // The ring is not fled here, as the elemental cannot walk.
    updateTargetPlayer(deltaTime, 0);
    if (!targetPlayer) return;
    moveAtTarget();  // without speed, this only turns it
    fireIfAimed(1);
}

}  // namespace ferro
