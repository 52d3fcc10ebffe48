#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/match/game_core.h"
#include "game/profile/player_data.h"
#include "platform/local_services.h"
#include "support/engine_test.h"

namespace ferro {

// A test with the whole game started and waiting in its lobby. It can own subscriptions.
class BattleTest : public EngineTest, public Tracked {
protected:
    static constexpr int64_t kPlentyOfHealth = 10000;

    // A fighter who does nothing, and what each hit has cost them.
    struct Dummy {
        Character* operator->() const { return character; }
        operator Character*() const { return character; }

        Ref<Character> character;
        std::vector<int64_t> hits;
    };

    BattleTest();
    ~BattleTest() override;
    // Quits, and comes back to the lobby with nothing kept.
    void StartAfresh();
    // Quits wherever it is, and comes back to the lobby on the same data folder.
    void Relaunch();

    // A match without rules or bots, on an empty field with `scenery` on it. The player stands at the origin, faces
    // +z, deals 100 a hit and has plenty of health.
    void EnterSandbox(std::string_view scenery = "");
    // An arena as the game has it.
    void EnterArena(int index = 0, int worldId = 1);
    Dummy& AddDummy(Vec3 at);
    // The player, with what each hit has cost them from now on.
    Dummy& WatchMe() { return Watch(Me()); }

    // Gives the player's hero this ability or passive, and no other.
    void Teach(PerkType type);
    static void Upgrade(Character& character, PerkType type, int levels = 1);
    // Holds a button for a moment.
    void Press(std::string_view button);
    // Kills every bot until the arena is won.
    void WinArena();

    static Character& Me() { return *GameCore::Me; }
    static float ValueOf(PerkType type) { return Core::GameData->Perks.GetPerk(type).ValueByUpgradeFloat(0); }
    static bool Hurt(Character& victim, int64_t damage, Character* from = nullptr,
                     Character::DamageSource source = Character::DamageSource::Weapon) {
        return victim.ApplyDamage(damage, from, false, false, source);
    }
    // One in ten of the hits on a bot is critical.
    static auto HitFor(int64_t damage) { return ::testing::AnyOf(damage, damage * 3 / 2); }

    std::unique_ptr<LocalServices> services;

private:
    void Boot();
    void Enter(std::string scene);
    Dummy& Watch(Character& character);

    std::deque<Dummy> dummies;
};

}  // namespace ferro
