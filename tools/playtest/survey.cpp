// survey [SPELL]: autoplays one run and prints a line about each arena, for scripts/balance. With a spell's id, the
// player is made to hold that spell throughout.
#include <fmt/core.h>

#include "engine/scene/clock.h"
#include "game/combat/character/character.h"
#include "game/combat/character/character_stats.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/match/game_core.h"
#include "game/profile/player_data.h"
#include "game/ui/ui_core.h"
#include "playtest/autoplay.h"
#include "playtest/script.h"

namespace ferro {
namespace {

// An arena that lasts longer than this has stalled.
constexpr double kLongestArenaSeconds = 400;

// Makes the character hold the spell by rebuilding the perks from scratch: identity, health and
// experience are carried over, other perks are raised to their held levels, and the held elements
// are replaced by those of the spell.
void Impose(const SpellData& spell, Character& me) {
    // Makes repeated calls cheap, as Survey calls this before each step of a fight.
    if (me.Spell() == &spell) return;
    PerksProgress& held = *me.perksProgress;
    PerksProgress wanted(me.charConfigs);
    wanted.id = held.id;
    wanted.health = held.health;
    wanted.maxHealth = held.maxHealth;
    wanted.gameExp = held.gameExp;
    wanted.gameLevel = held.gameLevel;
    for (const PerkData& perk : Core::GameData->Perks.Perks) {
        if (Core::GameData->Perks.IsElement(perk.type)) continue;
        while (wanted.GetPerkLevel(perk.type) < held.GetPerkLevel(perk.type)) wanted.Upgrade(perk.type, false);
    }
    for (const PerkType element : spell.elements) wanted.Upgrade(element, false);
    // Copies into the existing object, so whoever points at the character's perks sees the change.
    held.CopyFrom(wanted);
}

bool IsFighting() { return GameCore::Me && GameCore::Me->Spawned && !GameCore::Me->isDead() && !GameCore::Me->isVictory && !GameCore::Me->isCharOnIsland; }

void Survey(Device& device, Words& words) {
    const SpellData* spell = nullptr;
    if (!words.Empty() && !(spell = Core::GameData->Spells.Find(words.Next()))) throw StepFailure("there is no such spell");
    Autoplay player(device);
    // Plays until the condition fails or the rewards screen opens, and returns the seconds spent.
    // The time limit starts afresh with each call, so it also covers the wait between arenas.
    const auto playWhile = [&](const std::function<bool()>& condition) {
        const double start = Clock::Now();
        while (Core::UI->State() != UIState::GameRewards && condition()) {
            if (Clock::Now() - start > kLongestArenaSeconds) throw StepFailure("the run has stalled");
            // Checked before each step, so a spell changed during a fight is put back before the
            // next one.
            if (spell && IsFighting()) Impose(*spell, *GameCore::Me);
            player.Step();
        }
        return Clock::Now() - start;
    };
    while (true) {
        // Gets through menus, islands and loading until the next fight starts or the run is over.
        playWhile([] { return !IsFighting(); });
        if (Core::UI->State() == UIState::GameRewards) break;
        // Taken before the fight, so the line names the arena in which it began. Printed counting
        // from 1.
        const int index = GameCore::ArenaIndex();
        const double seconds = playWhile(IsFighting);
        const Character& me = *GameCore::Me;
        fmt::print("arena {} {} {:.0f} level {} kills {}\n", index + 1, me.isDead() ? "lost" : "won", seconds, me.perksProgress->gameLevel, me.Kills);
    }
    player.LiftFingers();
    // Read once the rewards screen is up, so the difference is what arrives in the following
    // second: 120 before and 150 after print 30.
    const int64_t coins = Core::Player->Balance().SoftMoney;
    device.Wait(1);
    fmt::print("coins {}\n", Core::Player->Balance().SoftMoney - coins);
}

const bool kSteps = RegisterSteps({{"survey", Survey}});

}  // namespace

}  // namespace ferro
