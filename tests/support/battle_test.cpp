/*
 * Runs the whole game for tests of combat: boots it to the lobby, takes the player into a sandbox
 * or a real arena, and adds fighters whose losses are recorded. Boot comes from the constructor
 * and has to end in the lobby before a match can be entered. The helpers that use Me() need a
 * running match, so they come after EnterSandbox or EnterArena.
 */
#include "support/battle_test.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/os/prefs_store.h"
#include "engine/scene/scenes.h"
#include "game/bots/bots_manager.h"
#include "game/combat/view/char_skin.h"
#include "game/combat/weapon/char_weapon.h"
#include "game/core/scenes_loader.h"
#include "game/match/room_connection.h"
#include "game/ui/ui_core.h"

namespace ferro {

BattleTest::BattleTest() {
    Boot();
}

BattleTest::~BattleTest() {
    // A save may still be writing, and the base destructor, which runs after this one, removes the
    // folder it writes to.
    Core::Player->WaitForLocalSave();
}

void BattleTest::Boot() {
    services = std::make_unique<LocalServices>();
    PrefsStore::SetInt("fs", 1);
    Scenes::Load(ScenesLoader::First);
    // Core::UI is null until the start-up has made it, so the condition checks it before asking
    // for the state.
    EXPECT_TRUE(RunUntil([] { return Core::UI && Core::UI->State() == UIState::Lobby; }));
}

void BattleTest::StartAfresh() {
    Core::Player->WaitForLocalSave();
    services.reset();
    // A new folder name is what makes the profile fresh. The suffix is added on each call, so a
    // second call doesn't find the data of the first.
    options.dataFolder += "-again";
    RestartEngine();
    Boot();
}

void BattleTest::Relaunch() {
    services.reset();
    RestartEngine();
    Boot();
}

void BattleTest::Enter(std::string scene) {
    Core::LoadGameScene(std::move(scene), [] { Core::Connection->JoinRoom(); });
    RunFrames(2);
    ASSERT_TRUE(RunUntil(GameCore::IsRunning));
    RunFrames(3);
}

void BattleTest::EnterSandbox(std::string_view scenery) {
    // The scenery is pasted in as JSON, one or more objects separated by commas, and brings its
    // leading comma only when there is some. Doubled braces are fmt's way to write a single one.
    WriteAsset("Scenes/Sandbox.json", fmt::format(R"({{"children": [
        {{"use": "Match/Rig", "with": {{"bonusPoints": 0}}, "override": {{"spawnPoints": {{"children": [{{}}]}}}}}}{}{}]}})",
                                                  scenery.empty() ? "" : ",", scenery));
    // A hero and a weapon without perks.
    Core::GameSettings->Bots.TutorialBotSkin = 3;
    Core::GameSettings->Bots.TutorialBotWeapon = 1;
    Core::GameSettings->DebugWithoutBots = true;
    GameCore::TargetGameMode = GameMode::IO;
    Enter("Sandbox");
    // The player's numbers can be set only now, as the character comes with the match.
    Me().weapon->chosenSlot.damage = 100;
    Me().charConfigs.moveSpeed = 4;
    Me().updateMoveSpeed();
    Me().perksProgress->health = Me().perksProgress->maxHealth = kPlentyOfHealth;
}

void BattleTest::EnterArena(int index, int worldId) {
    GameCore::TargetGameMode = GameMode::Arena;
    GameCore::CurrentArenaData = &Core::GameData->Worlds.GetWorld(worldId)->arenas.at(size_t(index));
    Enter(GameCore::CurrentArenaData->sceneName);
}

BattleTest::Dummy& BattleTest::AddDummy(Vec3 at) {
    GameCore::Bots->SpawnBot();
    RunFrames(2);
    // The newest fighter is the last in the list, after the two frames that let the bot join.
    Character& bot = *GameCore::PlayersInRoom.back();
    bot.SpawnRandom(true);
    bot.bot->botLogic = std::make_unique<BotLogicEmpty>(*bot.bot);
    bot.SetMoveSpeedFactor(1);
    bot.PlaceAt(at);
    // Turns the bot from its place towards the origin, where the sandbox player stands.
    bot.Obj().SetRotation(LookRotation(-at));
    bot.weapon->chosenSlot.damage = 100;
    bot.perksProgress->health = bot.perksProgress->maxHealth = kPlentyOfHealth;
    RunFrames(2);
    // Watching starts after the health is set, so raising it is not taken for a change to record.
    return Watch(bot);
}

BattleTest::Dummy& BattleTest::Watch(Character& character) {
    // Tests keep the returned reference and the handler captures it; a deque doesn't move its
    // elements when more are added at the end.
    Dummy& dummy = dummies.emplace_back(Dummy{&character, {}});
    character.onChangeHealth.Subscribe(
        this, [&dummy, before = character.perksProgress->health](int64_t health, int64_t) mutable {
            // Only losses are recorded, but `before` follows gains too: 100 to 70 to 90 to 60
            // records 30 and 30.
            if (health < before) dummy.hits.push_back(before - health);
            before = health;
        });
    return dummy;
}

void BattleTest::Teach(PerkType type) {
    SkinData& hero = *std::ranges::find(Core::GameData->Skins, Core::Player->CurrentSkin(), &SkinData::id);
    hero.skinActives.clear();
    // Passives are told from abilities by their place in the enum, from pVampiric on.
    hero.skinPassives.clear();
    (type >= PerkType::pVampiric ? hero.skinPassives : hero.skinActives).push_back(type);
    Core::Player->Skins().Update();
    // Starts at 1 because a hero already has the first level, so it takes kMaxLevel - 1 upgrades
    // to reach the top.
    for (int level = 1; level < SkinsUpgrades::kMaxLevel; ++level) Core::Player->Skins().UpgradeSkin(hero.id);
    Me().SetCharSkin(hero.id);
    Me().skin->SetWeapon(Core::Player->CurrentWeapon());
}

void BattleTest::Upgrade(Character& character, PerkType type, int levels) {
    for (int i = 0; i < levels; ++i) character.perksProgress->Upgrade(type, false);
}

void BattleTest::Press(std::string_view button) {
    // The button is held across whole frames, and so is its release, so that the game sees both
    // and a following press counts as a new one.
    InputFeed::HoldButtonKey(button, true);
    RunFrames(2);
    InputFeed::HoldButtonKey(button, false);
    RunFrames(2);
}

void BattleTest::WinArena() {
    Me().undead = true;
    ASSERT_TRUE(RunUntil([] {
        // Runs again before every frame, so bots that spawn later are killed as well, until the
        // victory is set.
        for (Character* fighter : GameCore::PlayersInRoom) {
            if (fighter->isBot() && fighter->Spawned && !fighter->isDead()) fighter->Suicide();
        }
        return Me().isVictory;
    }));
    Me().undead = false;
}

}  // namespace ferro
