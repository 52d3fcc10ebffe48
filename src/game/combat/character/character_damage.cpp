// Every loss and gain of health, and the counting of kills.
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clock.h"
#include "game/bots/bot_controller.h"
#include "game/bots/bot_logic_base.h"
#include "game/combat/character/character.h"
#include "game/combat/character/passives_trigger.h"
#include "game/combat/hazards/battle_area.h"
#include "game/combat/pickups/dropped_items.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/core.h"
#include "game/core/utils.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/match/battle_royale_ring.h"
#include "game/match/game_core.h"
#include "game/profile/player_data.h"
#include "game/progression/quests_manager.h"
#include "game/ui/hud/hit_damage_ui.h"
#include "game/ui/hud/kills_actions_ui.h"
#include "game/ui/hud/player_data_ui.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_level_progress_effect.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

// Carries a hit from attacker to victim and settles what follows. ApplyHit scales the damage on
// the attacker's side and passes it to the target's ApplyDamage, which filters it through the
// victim's protections, takes the health and calls die when none is left. The kill then travels
// back through countKill to addKill and the streak check on the killer. Both sides work on
// perksProgress->health, so the order of steps inside ApplyDamage decides whether a blow kills, is
// survived or is credited. The ring, the flame aura and the burning footprints feed damage in from
// the surroundings.
constexpr float kQuadDamageFactor = 4;
constexpr float kBaseCritChance = 0.1f;
// Added to the base chance per perk level, so level 3 gives 0.1 + 3 * 0.05 = 0.25.
constexpr float kCritChancePerLevel = 0.05f;
constexpr float kCritFactor = 1.5f;
// The player's hit finishes a target that would keep no more than this share of it.
constexpr float kFinishingShare = 0.1f;
constexpr float kBullseyeDistance = 7;
constexpr float kImmortalitySeconds = 5;
constexpr int kPuffsPerHit = 5;
constexpr int kSparksPerKill = 10;

// Pairs the banner of a streak with the quest it advances, so one table lookup serves both.
struct Streak {
    EffectType banner;
    QuestType quest;
};

// By the number of kills after the first.
constexpr Streak kStreaks[] = {
    {EffectType::DoubleKill, QuestType::q_get_n_doublekills},
    {EffectType::TripleKill, QuestType::q_get_n_triplekills},
    {EffectType::MegaKill, QuestType::q_get_n_megakills},
    {EffectType::Butcher, QuestType::q_get_n_butchers},
};

}  // namespace

// Runs on the attacker. Quad damage and the critical factor multiply: 100 becomes 400, then 600
// with both. The victim's reductions come later, in ApplyDamage.
void Character::ApplyHit(Character* toChar, int64_t damage, DamageSource source, Vec3 ragdollDirection,
                         float ragdollPower) {
    if (!toChar) return;
    if (isQuadDamagePowerUpActive) damage = ScaleDamage(damage, kQuadDamageFactor);

    const float critChance =
        kBaseCritChance + kCritChancePerLevel * float(perksProgress->GetPerkLevel(PerkType::CritChance));
    // Only bots can be hit critically; a player as target never takes the extra half.
    const bool isCritical = Random::Value() < critChance && toChar->isBot();
    if (isCritical) damage = ScaleDamage(damage, kCritFactor);

    if (isMine()) {
        // Uses the target's health before its own reductions. With 1050 health and 1000 damage, 50
        // would be left, which is within a tenth of the hit, so the damage becomes 1050. With 1200
        // health, 200 would be left and nothing is added. A remainder below 1 means the hit is
        // already large enough.
        const int64_t left = toChar->perksProgress->health - damage;
        if (left >= 1 && float(damage) * kFinishingShare >= float(left)) damage += left;
        Core::Quests->Trigger(QuestType::q_make_n_hits, 1);
    }
    // ApplyDamage returns true when the target is dead afterwards, so the body is pushed by a
    // killing blow alone, after die has run.
    if (toChar->ApplyDamage(damage, this, isCritical, perksProgress->Has(PerkType::BulletPoison), source)) {
        toChar->skin->RagdollPush(ragdollDirection, ragdollPower);
    }
    // Counted whatever ApplyDamage returned, evaded hits included.
    GameCore::AddHit(viewID);
}

// Returns whether the character is dead after the hit, and false for a hit that was refused or
// evaded. Suicide skips the guards, evasion, reductions and immortality, so quitting cannot be
// blocked by any of them.
bool Character::ApplyDamage(int64_t damage, Character* from, bool isCritical, bool poisonAttack,
                            DamageSource damageSource) {
    const bool suicide = damageSource == DamageSource::Suicide;
    if (!suicide) {
        // A winner is safe too: a stray shot must not kill them on their way to the island.
        if (isDead() || isCharOnIsland || isVictory) return false;
        // An evaded hit leaves before reduceDamage, so it sets off neither the revenge nor the
        // curse trigger.
        if (passivesTrigger->GetEvasionFactor() > Random::Value()) {
            playerUI->PlayEvasion();
            return false;
        }
        damage = reduceDamage(damage, from, damageSource);
    }
    // However strong the reductions, a hit that lands costs at least 1.
    damage = std::max<int64_t>(damage, 1);

    // Credits the full damage, not the health actually lost: 500 against 120 health still counts
    // as 500.
    if (from && from != this) GameCore::AddDamage(from->viewID, damage);
    Core::UI->battle->damageEffect->ShowDamage(damage, isCritical, Position());
    cloudParticles->Emit(kPuffsPerHit);
    skin->Flinch();
    // The smaller of the two is taken, so health stops at 0: a hit of 500 on 120 health removes
    // 120. An undead or astral victim still flinches and shows the number but loses nothing,
    // unless it is a suicide.
    if (suicide || !(undead || IsAstralForm)) perksProgress->health -= std::min(damage, perksProgress->health);
    PlaySound(Core::GameSettings->Audio.HitSound());
    // Must follow the subtraction, because the poison quest asks whether this hit left the victim
    // dead.
    if (from && from->isMine()) creditPlayerHit(*from, damageSource);
    // Has to come before the health event and the death check below: it may put health back to 1,
    // and then die is not called.
    if (!suicide && isDead()) triggerImmortality();
    onChangeHealthEvent();

    if (isDead()) {
        die(from);
    } else if (poisonAttack && from) {
        // Poison is put on survivors only, with the strength of the attacker's perk.
        Inflict<CharStatusPoison>(TruncateToInt(from->perksProgress->GetPerkValue(PerkType::BulletPoison)), from);
    }
    return isDead();
}

int64_t Character::reduceDamage(int64_t damage, Character* from, DamageSource source) {
    if (isStoneForm && stoneFormPerk) damage = ScaleDamage(damage, stoneFormPerk->value);
    damage = ScaleDamage(damage, passivesTrigger->GetAdrenalinFactor());
    passivesTrigger->revengeTrigger();
    passivesTrigger->curseTrigger(from);
    damage = ScaleDamage(damage, sourceFactor(source));
    // Applies only when a bot with logic hits the player; bots hitting each other are unaffected.
    if (isMine() && from && from->isBot() && from->bot->botLogic) {
        damage = ScaleDamage(damage, from->bot->botLogic->outcomeDamageFactor);
    }
    return damage;
}

// The result is a multiplier, so a factor of 0.8 lets 80 percent through. Lightning is not
// reduced. Without a default label, the compiler can warn when a new source is left out.
float Character::sourceFactor(DamageSource source) const {
    switch (source) {
        case DamageSource::Weapon:
        case DamageSource::MagicArea:
        case DamageSource::Aoe: return weaponDamageReductionFactor;
        case DamageSource::Trap: return trapsDamageReductionFactor;
        case DamageSource::Poison: return poisonDamageReductionFactor;
        case DamageSource::Punch: return punchDamageReductionFactor;
        case DamageSource::Suicide:
        case DamageSource::Lightning: break;
    }
    return 1;
}

// Called on the victim, with the player as attacker. The bullseye counts any weapon hit from 7
// units or more, lethal or not.
void Character::creditPlayerHit(const Character& player, DamageSource source) const {
    if (source == DamageSource::Poison && isDead()) Core::Quests->Trigger(QuestType::q_kill_by_poison, 1);
    if (source == DamageSource::Weapon &&
        Utils::GetPlanarDistance(player.Position(), Position()) >= kBullseyeDistance) {
        Core::UI->battle->ShowEffect(EffectType::Bullseye);
        Core::Quests->Trigger(QuestType::q_get_n_bullseye, 1);
    }
}

// If the passive declines, the death stands. Otherwise health returns to 1 and the astral form
// makes ApplyDamage take nothing for 5 seconds. The delayed check for death is needed because
// suicide still works in that time.
void Character::triggerImmortality() {
    if (!passivesTrigger->TriggerImmortal()) return;
    playerUI->PlayImmortality();
    perksProgress->health = 1;
    SetAstralForm(true);
    after(kImmortalitySeconds, [this] {
        if (!isDead()) SetAstralForm(false);
    });
}

void Character::Suicide() {
    const bool wasDead = isDead();
    // Set before either path below, because myDeath and the pending revive offer read it to skip
    // the revive.
    suicied = true;
    // One who quits while dead, as during the revive offer, has had their death already.
    if (wasDead) return quitWhileDead();
    ApplyDamage(perksProgress->health, this, false, false, DamageSource::Suicide);
}

// Cleans up the character first, then hands out drops and credit; listeners of onDead hear of it
// last, when the kill has been counted.
void Character::die(Character* from) {
    myDeath();
    if (GameCore::CurrentArenaData && Random::Value() < GameCore::CurrentArenaData->healDropChance) {
        GameCore::Healths->SpawnHealthItem(Position() + kUp, 1, nullptr, from);
    }
    if (from && from->isMine()) GameCore::TriggerPortalCrystalSpawn(*this, from);
    if (from && from != this) {
        // A summon's kill goes to its master, and to nobody if it has none. Deaths without an
        // attacker or by one's own hand credit no one.
        if (Character* killer = from->IsSummon ? from->Master() : from) killer->countKill(*this);
    }
    onDead.Raise(*this);
}

// Runs on the killer, but also raises the victim's Deaths. Experience is given even if addKill
// ignores the kill because the killer is dead.
void Character::countKill(Character& victim) {
    addKill(true);
    AddKillExp(victim.perksProgress->gameLevel);
    victim.onStatsChanged.Raise(victim.Kills, ++victim.Deaths);
    onKill.Raise(*this, victim);
    if (!isMine()) return;
    Core::UI->levelProgressEffect->Emit(kSparksPerKill, victim.Position());
    if (const SpellData* spell = Spell()) Core::Player->Balance().SpellBook().AddKill(spell->stringId);
}

void Character::addKill(bool checkStreak) {
    if (isDead()) return;
    ++Kills;
    if (isMine()) Core::UI->battle->KillVignette();
    if (checkStreak) checkKillstreak();
    onStatsChanged.Raise(Kills, Deaths);
    passivesTrigger->absorptionTrigger();
    passivesTrigger->bloodlustTrigger();
    passivesTrigger->excitementTrigger();
    passivesTrigger->murdererTrigger();
}

// The first kill sets the counter to 0, the second in time makes it 1 and picks row 0, the double
// kill. A seventh gives 6, capped to 4, and stays on the last row.
void Character::checkKillstreak() {
    // The time runs from the previous kill, not from the start of the streak, and lastKillTime is
    // empty until the first.
    const bool goesOn = lastKillTime && Clock::Now() - *lastKillTime <= killStreakTime;
    killStreakCounter = goesOn ? killStreakCounter + 1 : 0;
    lastKillTime = Clock::Now();
    // Also guards the index below: a counter of 0 would wrap around when 1 is subtracted.
    if (!goesOn) return;

    const Streak& streak = kStreaks[std::min(size_t(killStreakCounter), std::size(kStreaks)) - 1];
    Core::UI->battle->killsActions->ShowStreak(playerName, streak.banner);
    if (!isMine()) return;
    Core::UI->battle->ShowEffect(streak.banner);
    Core::Quests->Trigger(streak.quest, 1);
}

// Heals up to the maximum: 100 at 950 of 1000 adds 50, while the quest is told the full 100. The
// dead are refused, since coming back needs SpawnRandom to undo what myDeath switched off.
void Character::addHealth(int64_t number) {
    if (isDead()) return Log::Warning("add health while dead");
    perksProgress->health += std::min(number, perksProgress->maxHealth - perksProgress->health);
    if (isMine()) Core::Quests->Trigger(QuestType::q_get_n_lives, TruncateToInt(double(number)));
    lifestealParticle->Play();
    onChangeHealthEvent();
}

void Character::applyRingPoison() {
    constexpr float kShareOfHealth = 0.1f;
    const BattleRoyaleRing* ring = GameCore::Ring();
    if (!ring || !ring->IsOutside(Position())) return;
    // A maximum of 2000 gives poison of 200. There is no attacker to credit.
    Inflict<CharStatusPoison>(TruncateToInt(float(perksProgress->maxHealth) * kShareOfHealth), nullptr);
}

void Character::applyFlameAura() {
    constexpr float kRadius = 4;
    constexpr float kRagdollPower = 30;
    if (flameAuraDamage <= 0) return;
    flameAuraParticles->Play();
    Crowd crowd;
    for (Character* target : FindAround(Position(), kRadius, crowd)) {
        if (!isTargetOkay(target)) continue;
        // Goes through ApplyHit, so quad damage, critical hits and kill credit work as for a
        // weapon.
        ApplyHit(target, flameAuraDamage, DamageSource::Aoe, Normalized(target->Position() - Position()),
                 kRagdollPower);
    }
}

void Character::updateFieryFootprints() {
    constexpr float kSeconds = 4;
    constexpr float kDamageFactor = 0.2f;
    // A new square needs more than 1 unit of movement since the last, so standing still does not
    // pile up fire.
    if (!fieryFootprints || glm::distance(Position(), prevFieryFootprints) <= 1) return;
    prevFieryFootprints = Position();
    FireArea::LaySquare(*this, Position(), Obj().Rotation(), kSeconds,
                        TruncateToLong(weapon->getFinalDamage() * kDamageFactor));
}

}  // namespace ferro
