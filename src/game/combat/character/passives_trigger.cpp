/*
 * Drives a hero's passive perks. Stacking perks store an expiry time per trigger, and OnFrame lets
 * these run out and redraws their icons. Perks with a cooldown pass through fire, which tests and
 * restarts the slot's end time and starts a routine that draws the countdown. Chance perks pass
 * through rolls and have no cooldown. Lookups go through held, so a passive that the skin does not
 * offer leaves its trigger idle and its factor at the fallback.
 */
#include "game/combat/character/passives_trigger.h"

#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "game/combat/character/character.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/ui/hud/player_data_ui.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

void ShowReload(int slot, float progress) {
    UIGame& hud = *Core::UI->battle;
    slot == 0 ? hud.SetPassive1ReloadProgress(progress) : hud.SetPassive2ReloadProgress(progress);
}

}  // namespace

// The array has one entry per slot, so its size bounds the search. If both slots held the same
// passive, the lower one would win.
int PassivesTrigger::GetSkinPerk(PerkType type) const {
    for (int slot = 0; slot < int(skinPassivesTime.size()); ++slot) {
        const PerkData* perk = owner.skin->GetSkinPassive(slot);
        if (perk && perk->type == type) return slot;
    }
    return -1;
}

const PerkData* PassivesTrigger::held(PerkType type) const {
    const int slot = GetSkinPerk(type);
    return slot >= 0 ? owner.skin->GetSkinPassive(slot) : nullptr;
}

float PassivesTrigger::valueOr(PerkType type, float fallback) const {
    const PerkData* perk = held(type);
    return perk ? perk->ValueByUpgradeFloat(0) : fallback;
}

bool PassivesTrigger::rolls(PerkType type) const {
    return held(type) && valueOr(type, 0) > Random::Value();
}

void PassivesTrigger::OnFrame(float) {
    for (Stacks* stacks : {&passions, &pursuites, &bloodlusts, &excitements}) updateStacks(*stacks);
}

void PassivesTrigger::addStack(Stacks& stacks) {
    const PerkData* perk = held(stacks.type);
    if (!perk) return;
    // While reloadTime stays the same, pushing at the back keeps the list oldest first, which
    // updateStacks relies on when it looks at the front alone.
    stacks.expiries.push_back(Clock::Now() + perk->reloadTime);
    owner.updateMoveSpeed();
}

void PassivesTrigger::updateStacks(Stacks& stacks) {
    std::vector<double>& expiries = stacks.expiries;
    if (expiries.empty()) return;
    // At most one stack leaves per frame; a second that is due at the same moment goes on the next
    // frame.
    if (expiries.front() < Clock::Now()) {
        expiries.erase(expiries.begin());
        owner.updateMoveSpeed();
    }
    const PerkData* perk = held(stacks.type);
    if (!perk) return;
    if (expiries.empty()) return owner.playerUI->CancelPassive(perk);
    // The icon follows the newest stack, so it shows the time until the whole pile is gone.
    owner.playerUI->SetPassiveData(perk, float(expiries.back() - Clock::Now()) / perk->reloadTime,
                                   int(expiries.size()));
}

float PassivesTrigger::sumFactor(const Stacks& stacks) const {
    return stacks.expiries.empty() || !held(stacks.type) ? 1 : valueOr(stacks.type, 1) * float(stacks.expiries.size());
}

// Stacks multiply: a value of 1.1 with three stacks gives about 1.33. Without the perk the base is
// 1, and so is the result.
float PassivesTrigger::powerFactor(const Stacks& stacks) const {
    return stacks.expiries.empty() ? 1 : std::pow(valueOr(stacks.type, 1), float(stacks.expiries.size()));
}

bool PassivesTrigger::fire(PerkType type) {
    const int slot = GetSkinPerk(type);
    if (slot < 0 || Clock::Now() <= skinPassivesTime[size_t(slot)]) return false;
    const PerkData* perk = held(type);
    // The end time must be stored before the routine starts, because the routine reads it from the
    // slot.
    skinPassivesTime[size_t(slot)] = Clock::Now() + perk->reloadTime;
    StartRoutine(passiveTimerAction(slot, perk));
    return true;
}

// Shows the cooldown on the player's HUD and, but for Immortality's long one, over the character's head.
Routine PassivesTrigger::passiveTimerAction(int slot, const PerkData* perk) {
    const double end = skinPassivesTime[size_t(slot)];
    while (Clock::Now() < end) {
        // With a reloadTime of 8 and 2 seconds left this is 0.25: the HUD gauge fills to 0.75
        // while the icon over the head is down to 0.25.
        const float left = float(end - Clock::Now()) / perk->reloadTime;
        if (owner.isMine()) ShowReload(slot, 1 - left);
        if (perk->type != PerkType::pImmortality) owner.playerUI->SetPassiveData(perk, left, 0);
        co_await NextFrame();
    }
    if (owner.isMine()) ShowReload(slot, 1);
    owner.playerUI->CancelPassive(perk);
}

void PassivesTrigger::vampiricTrigger(int64_t damage) {
    if (fire(PerkType::pVampiric)) owner.addHealth(ScaleDamage(damage, valueOr(PerkType::pVampiric, 0)));
}

void PassivesTrigger::adrenalinTrigger() {
    // The boost lasts exactly as long as the cooldown that fire has just started.
    if (fire(PerkType::pAdrenalin)) adrenalinTime = Clock::Now() + held(PerkType::pAdrenalin)->reloadTime;
}

void PassivesTrigger::hitTriggers() {
    passionTrigger();
    pursuitTrigger();
    adrenalinTrigger();
}

void PassivesTrigger::absorptionTrigger() {
    if (fire(PerkType::pAbsorption)) owner.addHealth(TruncateToLong(valueOr(PerkType::pAbsorption, 0)));
}

void PassivesTrigger::murdererTrigger() {
    if (const PerkData* perk = held(PerkType::pMurderer)) owner.playerUI->SetPassiveData(perk, 1, ++murdererIndex);
}

void PassivesTrigger::revengeTrigger() {
    if (rolls(PerkType::pRevenge)) owner.weapon->ResetShotDelay();
}

void PassivesTrigger::curseTrigger(Character* attacker) {
    // A missing attacker is turned away before the roll, so no random number is drawn for it.
    if (!attacker || !rolls(PerkType::pCurse)) return;
    const float seconds = held(PerkType::pCurse)->reloadTime;
    attacker->Inflict<CharStatusDirt>(seconds, seconds);
}

// Asking spends the passive: when this returns true, the cooldown is already running.
bool PassivesTrigger::TriggerImmortal() {
    return fire(PerkType::pImmortality);
}

float PassivesTrigger::GetBerserkFactor() const {
    const PerksProgress& progress = *owner.perksProgress;
    // Grows as health falls: 1 at full health, 1.75 at a quarter, and close to 2 near death.
    return held(PerkType::pBerserk) ? 2 - float(progress.health) / float(progress.maxHealth) : 1;
}

float PassivesTrigger::GetAdrenalinFactor() const {
    return Clock::Now() < adrenalinTime ? valueOr(PerkType::pAdrenalin, 1) : 1;
}

}  // namespace ferro
