/*
 * Implements timed conditions and the part of Character that runs them. A status is built first
 * and then handed to addStatus, which either restarts a running one of the same type or adds it to
 * the list. updateStatuses counts each one down, and update turns the elapsed time into onTick
 * calls and a final onFinish. Hindrances work through their constructor and onFinish instead of
 * ticks: they switch a flag on the character on and off.
 */
#include "game/combat/character/statuses.h"

#include "engine/render/particle_system.h"
#include "game/combat/character/character.h"
#include "game/combat/view/char_skin.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/progression/quests_manager.h"

namespace ferro {
namespace {

constexpr float kEndlessFrom = 999;
constexpr int kParticlesPerTick = 2;
constexpr Color kPoisonFlash = Color::FromBytes(110, 235, 40);
constexpr Color kFireFlash = Color::FromBytes(255, 110, 30);

}  // namespace

BaseCharStatus::BaseCharStatus(Character& owner, float timer, float period)
    : owner(owner),
      totalTime(timer),
      period(period),
      isInfined(timer >= kEndlessFrom),
      timer(timer),
      lastTickTime(timer) {}

void BaseCharStatus::addOver(const BaseCharStatus& newStatus) {
    isFinished = false;
    lastTickTime = timer = totalTime = newStatus.timer;
    period = newStatus.period;
}

void BaseCharStatus::update(float deltatime) {
    // A long frame catches up with its ticks, but brings none from beyond the end.
    timer = std::max(timer - deltatime, 0.f);
    for (; period > 0 && lastTickTime - timer >= period; lastTickTime -= period) onTick();
    if (timer > 0) return;
    if (isInfined) {
        // Both must restart together: a lastTickTime left near 0 under a full timer would hold
        // back the ticks of the whole next round.
        lastTickTime = timer = totalTime;
    } else {
        onFinish();
    }
}

CharStatusHarmful::CharStatusHarmful(Character& owner, int64_t damage, Character* attacker)
    : BaseCharStatus(owner, kSeconds, kPeriod), damage(damage), attacker(attacker) {}

void CharStatusHarmful::onFinish() {
    BaseCharStatus::onFinish();
    // The last tick runs just before this and may have killed the owner, hence the check for
    // death.
    if (!owner.isDead() && owner.isMine()) Core::Quests->Trigger(QuestType::q_be_alive_after_poison, 1);
}

CharStatusPoison::CharStatusPoison(Character& owner, int damage, Character* attacker)
    : CharStatusHarmful(owner, damage, attacker) {
    // Played on construction, so it sounds even when addStatus merely restarts a poison that is
    // already running.
    if (!owner.isDead()) owner.PlaySound(Core::GameSettings->Audio.PoisonHit);
}

void CharStatusPoison::onTick() {
    // Has to agree with kPeriod, which is a quarter of a second.
    constexpr int kTicksPerSecond = 4;
    // The check for death matters within a frame too, as update may go on ticking after a tick
    // that killed. On the island the poison does no harm, but its time still runs.
    if (owner.isDead() || owner.isCharOnIsland) return;
    // Whole-number division: 10 gives 2 per tick, and anything below 4 gives 0.
    owner.ApplyDamage(damage / kTicksPerSecond, attacker, false, false, Character::DamageSource::Poison);
    owner.skin->Flinch(kPoisonFlash);
    owner.poisonParticles->Emit(kParticlesPerTick);
}

CharStatusFireDot::CharStatusFireDot(Character& owner, int64_t damage, Character* attacker)
    : CharStatusHarmful(owner, damage, attacker) {
    if (!owner.isDead()) owner.PlaySound(Core::GameSettings->Audio.FireDot);
}

void CharStatusFireDot::onTick() {
    if (owner.isDead()) return;
    // Two seconds at 0.25 make 8 ticks, so 100 gives 12 per tick and 96 in all.
    const int64_t share = TruncateToLong(float(damage) / (totalTime / period));
    owner.ApplyDamage(share, attacker, false, false, Character::DamageSource::Poison);
    owner.skin->Flinch(kFireFlash);
    owner.fireParticles->Emit(kParticlesPerTick);
}

void CharStatusHealOverTime::onTick() {
    const PerksProgress& progress = *owner.perksProgress;
    // Read anew on each tick, so an upgrade of the perk takes effect while the status runs.
    const int amount = TruncateToInt(progress.GetPerkValue(PerkType::HealOverTime));
    if (progress.health < progress.maxHealth && amount > 0) owner.addHealth(amount);
}

template <CharStatus Type>
void CharStatusHindrance<Type>::Hold(bool on) {
    if constexpr (Type == CharStatus::Frost) owner.SetFrosted(on);
    if constexpr (Type == CharStatus::Dirt) owner.SetDirted(on);
    if constexpr (Type == CharStatus::Stun) owner.SetStuned(on);
}

// Hold is defined in this source file, so the versions used elsewhere must be instantiated here. A
// new hindrance needs a line here and a branch in Hold.
template class CharStatusHindrance<CharStatus::Frost>;
template class CharStatusHindrance<CharStatus::Dirt>;
template class CharStatusHindrance<CharStatus::Stun>;

void Character::addStatus(std::unique_ptr<BaseCharStatus> newStatus) {
    if (isDead()) return;
    const auto running = std::ranges::find(statuses, newStatus->getType(), &BaseCharStatus::getType);
    // When a running status is restarted, the new object is discarded without onFinish. A
    // hindrance therefore keeps the flag that its constructor has just set.
    if (running != statuses.end() && !newStatus->isStuckable()) {
        (*running)->addOver(*newStatus);
    } else {
        statuses.push_back(std::move(newStatus));
    }
}

// By index: a tick may add statuses.
void Character::updateStatuses(float deltatime) {
    // Going backwards, an erase shifts just the entries already visited, and statuses added by a
    // tick wait for the next frame. The loop stops as soon as the owner dies.
    for (size_t i = statuses.size(); i-- > 0 && !isDead();) {
        statuses[i]->update(deltatime);
        if (statuses[i]->isFinished) statuses.erase(statuses.begin() + ptrdiff_t(i));
    }
}

void Character::SetFrosted(bool on) {
    _isFrosted = on;
    frostMarker->SetActive(on);
    updateMoveSpeed();
}

void Character::SetDirted(bool on) {
    _isDirted = on;
    dirtMarker->SetActive(on);
    updateMoveSpeed();
}

void Character::SetStuned(bool on) {
    _isStuned = on;
    stunMarker->SetActive(on);
}

// Resets the flags and markers directly; the entries in `statuses` are not touched here.
void Character::clearHindrances() {
    SetFrosted(false);
    SetDirted(false);
    SetStuned(false);
    if (isStoneForm) SetActiveStoneForm(false, nullptr);
}

}  // namespace ferro
