/*
 * Runs a character's attacks from its input. Each update counts the reloads down, then starts a
 * throw or an ability whose counter has run out and sets that counter anew. A throw passes through
 * a short delay to the skin, which is asked for the projectile, while abilities act on the
 * character directly. The melee and stun helpers search a circle and strike everyone in it but the
 * owner. Init must come first, since nearly everything here goes through the character it looks
 * up.
 */
#include "game/combat/weapon/char_weapon.h"

#include "game/combat/character/character.h"
#include "game/combat/character/passives_trigger.h"
#include "game/combat/input/player_input.h"
#include "game/combat/view/char_skin.h"
#include "game/core/core.h"
#include "game/data/weapons_data.h"
#include "game/match/game_core.h"
#include "game/progression/quests_manager.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

constexpr float kTutorialReloadRate = 2.5f;
constexpr float kHasteReloadRate = 2;
constexpr float kRageReloadRate = 2;
constexpr float kRageDamageFactor = 1.5f;
constexpr float kThrowStartDelay = 0.01f;
constexpr float kWindUpSeconds = 0.075f;

constexpr float kDashPower = 17;
constexpr float kMeleeRadius = 1.5f;
constexpr float kCircleRadius = 4;
constexpr float kStrikeRagdollPower = 100;
constexpr float kStunSeconds = 2;

}  // namespace

FERRO_COMPONENT(CharWeapon);

float WeaponInSlot::GetShotDelayWithPerk(const PerksProgress& progress) const {
    // The stored delay stays free of perks and is scaled on each call, so a perk gained during
    // play counts from the next throw.
    return shotDelay * progress.shotDelayWithPerk;
}

void ActionSlot::RunAction(Character& owner) const {
    // Dash, ShadowDash, Wall and the summons ignore this value: they use fixed numbers, the whole
    // perk or its list of upgrades.
    const float value = action->ValueByUpgradeFloat(0);
    switch (action->type) {
        case PerkType::Dash: return owner.Dash(kDashPower, false, false, 0);
        case PerkType::ShadowDash: return owner.Dash(kDashPower, true, false, 0);
        case PerkType::AttackDash: return owner.Dash(kDashPower, false, true, value);
        case PerkType::Wall: return owner.BuildWall(*action);
        case PerkType::Shield: return owner.ActivateShield(value);
        case PerkType::Invisiable: return owner.StartInvisiable(value);
        case PerkType::AstralForm: return owner.StartAstralForm(value);
        case PerkType::MeleeAttack: return owner.MeleeMagicHit(value);
        case PerkType::MeleeStun: return owner.MeleeStunHit(value);
        case PerkType::CircleAttack: return owner.CircleMagicHit(value);
        case PerkType::Frostbite: return owner.CircleFrostHit(value);
        case PerkType::Rage: return owner.StartRage(value);
        case PerkType::SummonZombie: return owner.SummonZombie(action->upgrades);
        case PerkType::SummonElemental: return owner.SummonElemental(action->upgrades);
        default: return;
    }
}

void CharWeapon::Init() {
    character = Obj().Get<Character>();
}

void CharWeapon::SetWeapon(int weaponId) {
    // Cleared first, so an id of 0 or less leaves an empty hand with null data and view. No
    // onSlotsUpdated is raised here; Reset does that.
    chosenSlot = {};
    if (weaponId <= 0) return;
    chosenSlot.data = &Core::WeaponsData->GetWeapon(weaponId);
    chosenSlot.view = &Core::WeaponsData->GetView(weaponId);
    // Turns a rate into seconds between throws: 2.5 shots per second give 0.4. The character's
    // charConfigs must be filled in before this call.
    chosenSlot.shotDelay = 1 / character->charConfigs.shotsPerSecond;
    chosenSlot.damage = float(character->charConfigs.baseDamage);
    chosenSlot.distance = Core::WeaponsData->baseBulletTravelDistance;
}

void CharWeapon::SetActions(std::array<const PerkData*, 2> actions) {
    actionSlots.clear();
    for (const PerkData* action : actions) {
        // Only the pointer is kept, so the perk data must outlive the slot. A new slot has a
        // counter of 0 and is ready at once.
        if (action) actionSlots.push_back({action, action->reloadTime});
    }
}

void CharWeapon::Reset() {
    ResetShotDelay();
    onSlotsUpdated.Raise(chosenSlot);
}

void CharWeapon::update(float deltaTime) {
    // Reloading comes before the input is read, so a counter that runs out in this frame allows a
    // throw in the same frame.
    if (!character->isStoneForm) reload(deltaTime);
    if (character->isMine()) showReload();

    const PlayerInput& input = *character->input;
    // hasWeaponInHands is really the reload test. As startThrow refills the counter, holding Fire
    // gives one throw per delay, not one per frame.
    if (input.Fire && !character->isStuned() && !character->isWhirlActive && chosenSlot.hasWeaponInHands())
        startThrow();
    if (input.Action1) useAction(0);
    if (input.Action2) useAction(1);
}

void CharWeapon::reload(float deltaTime) {
    const float haste = character->isHastePowerUpActive ? kHasteReloadRate : 1;
    if (chosenSlot.shotDelayCounter > 0) {
        // The tutorial rate replaces haste instead of adding to it, and Rage multiplies either.
        // Haste with Rage runs at 2 * 2 = 4, so a delay of 0.8 seconds passes in 0.2. Abilities
        // below gain from haste alone.
        const float rate = GameCore::TutorialGame ? kTutorialReloadRate : haste;
        chosenSlot.shotDelayCounter -= rate * deltaTime * (character->IsRage ? kRageReloadRate : 1);
    }
    for (ActionSlot& slot : actionSlots) {
        if (slot.actionDelayCounter > 0) slot.actionDelayCounter -= haste * deltaTime;
    }
}

void CharWeapon::showReload() const {
    // With 0.3 of 0.4 seconds left the bar stands at 0.25. A finished reload shows 1 without
    // dividing, so a total of 0 does no harm.
    const auto progress = [](float left, float total) { return left > 0 ? 1 - left / total : 1; };
    const auto ofAction = [&](size_t i) {
        return progress(actionSlots[i].actionDelayCounter, actionSlots[i].actionDelay);
    };
    UIGame& hud = *Core::UI->battle;
    hud.SetReloadProgress(
        progress(chosenSlot.shotDelayCounter, chosenSlot.GetShotDelayWithPerk(*character->perksProgress)));
    if (actionSlots.size() > 0) hud.SetAction1ReloadProgress(ofAction(0));
    if (actionSlots.size() > 1) hud.SetAction2ReloadProgress(ofAction(1));
}

void CharWeapon::startThrow() {
    // The routine runs on Core and can outlive this component, so it holds a Ref and tests it
    // before use.
    Core::WaitBefore(kThrowStartDelay, [self = Ref(this)] {
        if (self) self->spawnEffects();
    });
    // Set now and not in the delayed call; otherwise Fire could start a second throw in the frames
    // before that call runs.
    chosenSlot.shotDelayCounter = chosenSlot.GetShotDelayWithPerk(*character->perksProgress);
    reveal();
    if (character->isMine()) Core::Quests->Trigger(QuestType::q_make_n_throws, 1);
    onSlotsUpdated.Raise(chosenSlot);
    if (character->isMine() && GameCore::TutorialGame) character->onTutorialThrow();
}

void CharWeapon::spawnEffects() {
    character->skin->SetThrow();
    character->skin->RequestBullet(kWindUpSeconds);
}

void CharWeapon::useAction(size_t index) {
    if (index >= actionSlots.size() || actionSlots[index].actionDelayCounter > 0) return;
    ActionSlot& slot = actionSlots[index];
    // Must come before RunAction: the ability may itself be invisibility or the astral form, and
    // revealing afterwards would end it at once.
    reveal();
    slot.actionDelayCounter = slot.actionDelay;
    slot.RunAction(*character);
}

void CharWeapon::reveal() {
    character->SetInvisiable(false);
    character->SetAstralForm(false);
}

float CharWeapon::getFinalDamage() const {
    const PassivesTrigger& passives = *character->passivesTrigger;
    // All factors multiply and are read at the time of the call. A base of 100 with a Damage
    // factor of 1.2 under Rage gives 1.5 * 120 = 180, if the passives stand at 1.
    return (character->IsRage ? kRageDamageFactor : 1) *
           (chosenSlot.damage * character->perksProgress->GetPerkValueFactor(PerkType::Damage)) *
           passives.GetPassionFactor() * passives.GetBloodLustFactor() * passives.GetMurdererFactor() *
           passives.GetBerserkFactor();
}

void CharWeapon::AttackEnemiesInFromOfMe(float damageFactor) {
    // The circle is centred one unit ahead, so it reaches 2.5 units forward and still 0.5 behind
    // the character.
    attackAround(Obj().Position() + Obj().Forward(), kMeleeRadius, damageFactor);
}

void CharWeapon::AttackEnemiesAroundMe(float damageFactor) {
    attackAround(Obj().Position(), kCircleRadius, damageFactor);
}

void CharWeapon::StunEnemiesInFromOfMe() {
    stunAround(Obj().Position() + Obj().Forward(), kMeleeRadius);
}

void CharWeapon::StunEnemiesAroundMe() {
    stunAround(Obj().Position(), kCircleRadius);
}

void CharWeapon::attackAround(Vec3 center, float radius, float damageFactor) {
    Character::Crowd crowd;
    for (Character* target : Character::FindAround(center, radius, crowd)) {
        if (target == character) continue;
        // The fraction is cut off, not rounded: 10 * 0.75 deals 7. Everyone is pushed along the
        // owner's facing, even those struck behind it by the circle attack.
        character->ApplyHit(target, TruncateToLong(getFinalDamage() * damageFactor), Character::DamageSource::Weapon,
                            Obj().Forward(), kStrikeRagdollPower);
    }
}

void CharWeapon::stunAround(Vec3 center, float radius) {
    Character::Crowd crowd;
    for (Character* target : Character::FindAround(center, radius, crowd)) {
        if (target != character) target->Inflict<CharStatusStun>(kStunSeconds, kStunSeconds);
    }
}

}  // namespace ferro
