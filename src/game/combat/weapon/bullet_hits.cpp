// What a projectile does to those it hits, and where it bursts.
#include "game/combat/character/character.h"
#include "game/combat/character/passives_trigger.h"
#include "game/combat/hazards/battle_area.h"
#include "game/combat/hazards/lightning_controller.h"
#include "game/combat/pickups/dropped_items.h"
#include "game/combat/view/view_effects.h"
#include "game/combat/weapon/bullet.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/data/spells_data.h"
#include "game/data/weapons_data.h"
#include "game/match/game_core.h"

namespace ferro {
namespace {

constexpr float kBloodHeight = 0.2f;
constexpr float kFireAreaScale = 1.5f;
constexpr float kPieceViewHeight = 0.7f;
constexpr float kPieceDistance = 2;
constexpr int kSplitPieces = 3;
constexpr int kStonePieces = 6;
constexpr float kIcicleDistance = 10;
constexpr float kIcicleDamageFactor = 0.5f;

}  // namespace

// The list holds Ref objects, so each is projected to its plain pointer and compared by identity,
// not by value.
bool Bullet::hasHit(const Character& character) const {
    return std::ranges::count(hitPlayers, &character, &Ref<Character>::Get) > 0;
}

// One direct hit, in a fixed order: filter, remember, damage, then the burst and the perk effects.
// The character enters hitPlayers before any damage is dealt, so a projectile that keeps touching
// it hurts it once.
void Bullet::playerHit(Character& character) {
    if (!owner->isTargetOkay(&character) || hasHit(character)) return;
    // Projectiles with the same waveParentBullet share its list. If B strikes X, X is stored in B
    // and in the parent; when sibling C reaches X, it finds X in the parent's list and leaves
    // without effect.
    if (waveParentBullet && waveParentBullet->hasHit(character)) return;
    hitPlayers.emplace_back(&character);
    if (waveParentBullet) waveParentBullet->hitPlayers.emplace_back(&character);

    owner->ApplyHit(&character, damageTimes(flight.damageFactor * flight.snowBallFactor),
                    Character::DamageSource::Weapon, Obj().Forward(), spell->radgollPower);
    if (const WeaponView* weapon = owner->weapon->chosenSlot.view; weapon && weaponHolder) {
        character.PlaySound(weapon->hitBodyAudio);
    }
    GameCore::Blood->Emit(character.Position() + kUp * kBloodHeight, Obj().Rotation());
    // Changed after ApplyHit, so this hit still deals the old damage, while later hits and any
    // pieces spawned from here on use the new factor. Starting at 1 with a value of 0.5,
    // successive hits use 1, 0.5 and 0.25.
    if (const SpellPerk* change = carried(PerkType::ChangeDamageAfterHit)) flight.damageFactor *= change->value;

    // A piercing projectile bursts here and flies on; any other goes through finish. The burst is
    // told who was struck, so that its area damage leaves out the one who has just taken the
    // direct hit.
    flight.piercesPlayers ? runExplosion(false, &character) : finish(&character);
    applyHitEffects(character);
    // The owner can die while its projectile is still in the air, hence the test. Passing 1 leaves
    // out the flight factors, so a projectile weakened by earlier hits counts here like a fresh
    // one.
    if (!owner->isDead()) owner->passivesTrigger->vampiricTrigger(damageTimes(1));
    owner->passivesTrigger->hitTriggers();
}

void Bullet::applyHitEffects(Character& character) {
    // Lightning is looked up on the owner, the perks below through carried. GetFromPool gives null
    // without a matching pool or component, and the hit then goes on without a chain.
    if (owner->perksProgress->Has(PerkType::Lightning)) {
        if (auto* chain = Core::GetFromPool<LightningController>(Core::GameSettings->Templates.lightning)) {
            chain->StartFrom(*owner, character);
        }
    }
    burn(character);
    lifesteal(damageTimes(1));
    if (const SpellPerk* perk = carried(PerkType::Dirt)) character.Inflict<CharStatusDirt>(perk->value, perk->value);
    if (const SpellPerk* perk = carried(PerkType::Frost)) character.Inflict<CharStatusFrost>(perk->value, perk->value);
    if (const SpellPerk* perk = carried(PerkType::Stun)) character.Inflict<CharStatusStun>(perk->value, perk->value);
    if (const SpellPerk* perk = carried(PerkType::Push)) character.Push(perk->value, Obj().Forward());
    if (carried(PerkType::IcicleSplit) && spell->childSpell) splitIntoIcicles(character);
    if (carried(PerkType::HealDrop) && owner->isMine()) {
        GameCore::Healths->SpawnHealthItem(Obj().Position() + kUp, 1, owner, owner);
    }
    // The place of capture is kept beside the character. The isWhirlActive flag stops a second
    // capture while one lasts, and CharWeapon::update also holds back throws as long as it is set.
    if (carried(PerkType::Whirl) && !flight.stop && !character.isDead() && !character.isWhirlActive &&
        !character.isStoneForm) {
        whirlChars.push_back({&character, character.Position()});
        character.isWhirlActive = true;
    }
}

void Bullet::burn(Character& character) {
    // The perk value is a share of the projectile's damage. Direct hits and area hits both come
    // through here, so a burst can set a whole group on fire.
    if (const SpellPerk* perk = carried(PerkType::FireDot)) {
        character.Inflict<CharStatusFireDot>(damageTimes(perk->value), owner.Get());
    }
}

void Bullet::lifesteal(int64_t damage) {
    const SpellPerk* perk = carried(PerkType::Lifesteal);
    if (perk && !owner->isDead()) owner->addHealth(ScaleDamage(damage, perk->value));
}

void Bullet::areaHit(Character& target, float damageFactor, float ragdollPower) {
    // The push points outward from the burst, unlike a direct hit, which pushes along the flight.
    owner->ApplyHit(&target, damageTimes(damageFactor), Character::DamageSource::Aoe,
                    Normalized(target.Position() - Obj().Position()), ragdollPower);
}

// `disable` tells the end of the flight from a hit that the projectile flies on from.
void Bullet::runExplosion(bool disable, Character* target) {
    if (disable && !carried(PerkType::InstaBullet)) {
        pivot->SetActive(false);
        putWeaponAway();
        // Read before dropPassengers, so that the test below still knows whether somebody was
        // riding when the flight ended.
        const bool ridden = flight.rider.character != nullptr;
        dropPassengers();
        if (ridden && spell->childSpell) {
            scatterPieces(*spell->childSpell, kStonePieces, kPieceViewHeight, flight.damageFactor, nullptr);
        }
        PlayEffect(explosion);
    } else {
        // A beam stays a moment longer, to be seen: its flight took a few frames only.
        PlayEffect(penetrationFx ? penetrationFx : explosion);
    }

    if (const SpellPerk* perk = carried(PerkType::AoeDamage)) aoeDamage(*perk, target);
    if (const SpellPerk* perk = carried(PerkType::FireArea)) {
        // Taken from the owner's damage at the moment of the burst, so a Rage that began or ended
        // during the flight counts. Rounding up keeps small shares alive: 45 * 0.25 = 11.25
        // becomes 12.
        const int damage = CeilToInt(owner->weapon->getFinalDamage() * perk->value2);
        if (auto* area = Core::GetFromPool<FireArea>(Core::GameSettings->Templates.fireAreaCircle)) {
            area->Init(*owner, Obj().Position(), perk->value, damage, kFireAreaScale);
        }
    }
    // Pieces use the same spell and so bring the same perk; without the isSplited test each piece
    // would split again. They also inherit the character that this projectile had to spare.
    if (const SpellPerk* perk = carried(PerkType::SplitBullet); perk && !flight.isSplited) {
        scatterPieces(*spell, kSplitPieces, 0, flight.damageFactor * perk->value, flight.dontTouchThisCharacter);
    }
}

void Bullet::aoeDamage(const SpellPerk& perk, const Character* directTarget) {
    Character::Crowd crowd;
    for (Character* target : Character::FindAround(Obj().Position(), perk.value2, crowd)) {
        // The direct target has already taken the full hit. With no direct target the pointer is
        // null and excludes nobody. In this perk, value is the damage factor, value2 the search
        // radius and value3 the ragdoll power.
        if (target == directTarget || !owner->isTargetOkay(target)) continue;
        areaHit(*target, perk.value, perk.value3);
        owner->passivesTrigger->hitTriggers();
        burn(*target);
    }
}

void Bullet::splitIntoIcicles(Character& hit) {
    // The cross follows the facing of the struck character, not the flight. The icicles start
    // right beside that character, so it is spared; otherwise they could strike it at once.
    const Vec3 forward = hit.Obj().Forward(), right = hit.Obj().Right(), position = Obj().Position();
    for (const Vec3& direction : {forward, right, -forward, -right}) {
        Spawn({.spell = spell->childSpell,
               .owner = owner,
               .position = position,
               .direction = direction,
               .viewStartPosition = position + kUp * kPieceViewHeight,
               .maxDistance = kIcicleDistance,
               .damageFactor = flight.damageFactor * kIcicleDamageFactor,
               .dontTouchThisCharacter = &hit});
    }
}

void Bullet::scatterPieces(const SpellData& pieceSpell, int count, float viewHeight, float damageFactor,
                           Character* spared) {
    for (int i = 0; i < count; ++i) {
        // Spreads the pieces evenly over a full circle, the first along +x: three pieces go at 0,
        // 120 and 240 degrees, six at steps of 60. A count of 0 never reaches the division.
        const float angle = 2 * kPi * float(i) / float(count);
        Spawn({.spell = &pieceSpell,
               .owner = owner,
               .position = Obj().Position(),
               .direction = {std::cos(angle), 0, std::sin(angle)},
               .viewStartPosition = Obj().Position() + kUp * viewHeight,
               .maxDistance = kPieceDistance,
               .damageFactor = damageFactor,
               .dontTouchThisCharacter = spared,
               .isSplit = true});
    }
}

}  // namespace ferro
