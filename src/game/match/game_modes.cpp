/*
 * Runs the rules of a match: it watches fighters die, decides when the match is over, and then
 * ends the run or moves the player on. GameModeLastStanding drives this from OnFrame, which
 * subscribes to deaths and, at intervals, calls the mode's checkFinish. Arena counts kills against
 * a fixed number of fighters, while BattleRoyale counts the living afresh. After a won arena the
 * player goes to the rest island if there is a next arena and an island, and otherwise the run
 * ends. ArenaManager must be initialised before GameModeArena is created, because the arena
 * supplies its number of fighters.
 */
#include "game/match/game_modes.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/match/battle_royale_ring.h"
#include "game/match/game_core.h"
#include "game/match/island.h"
#include "game/match/room_connection.h"
#include "game/profile/player_data.h"
#include "game/services/analytics.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/hud/ui_next_arena_alert.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

// The timer must exceed this, so three checks in a row take a little over 1.5 seconds.
constexpr float kCheckPeriod = 0.5f;
constexpr float kVictorySeconds = 2;
constexpr int kArenaChecksToWin = 3;
constexpr int kRoyalePlayers = 11;
constexpr int kRoyaleChecksToWin = 2;
// Longer than for a win: about four seconds against one, counted from the first check that finds
// fewer than two alive.
constexpr int kRoyaleChecksToLose = 8;

}  // namespace

// CurrentArenaData and TargetGameMode must be set before this. The pointer is copied, so arenaData
// still names the arena being played after goToIsland has moved CurrentArenaData on.
void ArenaManager::Init() {
    arenaData = GameCore::CurrentArenaData;
    if (GameCore::TargetGameMode == GameMode::Arena) worldData = Core::GameData->Worlds.GetWorldByArena(arenaData->id);
}

void GameModeBase::OnCreate() {
    UIGame& hud = *Core::UI->battle;
    hud.SetReloadProgress(1);
    hud.SetAction1ReloadProgress(1);
    hud.SetAction2ReloadProgress(1);
}

void GameModeLastStanding::OnCreate() {
    GameModeBase::OnCreate();
    ring = Scenes::Find<BattleRoyaleRing>();
    if (ring) ring->Init();
    Core::UI->battle->UpdateBattleRoyaleNumbers(0, 0);
}

void GameModeLastStanding::showNumbers() const {
    Core::UI->battle->UpdateBattleRoyaleNumbers(alive(), GameCore::MinePlayerStats->Kills);
}

// Null entries are skipped. Arena leaves summons out when it looks for a winner, while
// BattleRoyale counts them as living.
int GameModeLastStanding::countLiving(bool withSummons) {
    return int(std::ranges::count_if(GameCore::PlayersInRoom, [=](const Character* character) {
        return character && !character->isDead() && (withSummons || !character->IsSummon);
    }));
}

// Subscribing comes before the early returns, so deaths are watched even while the match is not
// running. watchedPlayers is an index into PlayersInRoom that only moves forward: each entry is
// looked at once, which keeps a fighter from being subscribed twice but relies on new ones being
// added at the end.
void GameModeLastStanding::OnFrame(float deltaTime) {
    // Bots register a frame after they are made, which may be after the first frame of the match.
    for (; watchedPlayers < GameCore::PlayersInRoom.size(); ++watchedPlayers) {
        Character* character = GameCore::PlayersInRoom[watchedPlayers];
        if (character && !character->IsSummon) character->onDead.Subscribe(this, &GameModeLastStanding::onDead);
    }

    if (!GameCore::IsRunning() || !GameCore::PlayerInArena()) return;
    if (!std::exchange(inited, true)) {
        if (ring) ring->SetShown(true);
        showNumbers();
    }
    // The timer is not advanced once the match is finished, so checkFinish cannot end it twice.
    if (gameFinished || (updateArenaFinishTimer += deltaTime) <= kCheckPeriod) return;
    updateArenaFinishTimer = 0;
    checkFinish();
}

void GameModeArena::OnCreate() {
    GameModeLastStanding::OnCreate();
    WorldWin = false;
    WorldUnlocked = 0;
    MaxPlayers = LeftPlayers = GameCore::ArenaManager->arenaData->targetBotsNumber;
}

// Takes back one kill and one spawn, so a revival leaves both totals as they were. With MaxPlayers
// 10 and Kills 4, the player's death makes it 5 and alive() 5; this returns them to 4 and 6.
void GameModeArena::AddFakePlayerLeft() {
    --Kills;
    --SpawnedPlayers;
    LeftPlayers = alive();
    showNumbers();
}

void GameModeArena::onDead(Character&) {
    if (gameFinished) return;
    ++Kills;
    LeftPlayers = alive();
    showNumbers();
}

// One check that finds two or more fighters sets the counter back to 0. While the player is dead
// or waiting for an ad to revive them, the counter keeps growing but the win is held back, so it
// can come at the first check after the revival.
void GameModeArena::checkFinish() {
    finishCounter = countLiving(false) < 2 ? finishCounter + 1 : 0;
    if (finishCounter >= kArenaChecksToWin && !Character::meWaitingForAdsLife && !GameCore::Me->isDead()) win();
}

void GameModeArena::win() {
    Character& me = *GameCore::Me;
    me.SetVictory(true);
    // From here on, deaths no longer change the numbers and no more checks are made.
    gameFinished = true;
    RoomConnection::GameEnded = true;
    GameCore::WorldStats = GameCore::MinePlayerStats;
    GameCore::WorldProgress = me.perksProgress;
    GameCore::EarnPortalCrystals(me.CollectedPortalCrystals);

    const WorldsData& worlds = Core::GameData->Worlds;
    const int arenaId = GameCore::ArenaManager->arenaData->id;
    if (const WorldData* world = GameCore::ArenaManager->worldData) {
        Analytics::SendArenaComplete(worlds.GetArenaIndex(arenaId) + 1, world->id, GameCore::CurrentLeagueId);
    }
    const ArenaData* nextArena = worlds.GetNextArena(arenaId);
    WorldWin = nextArena == nullptr;
    // CompleteArana stands first in the condition so that it runs for every won arena, not just
    // the last of a world. WorldUnlocked stays 0 unless it returns true, this was the last arena
    // and a world is found for it.
    if (Core::Player->CompleteArana(arenaId) && WorldWin) {
        if (const WorldData* opened = worlds.GetUnlockedWorldByArena(arenaId)) WorldUnlocked = opened->id;
    }

    if (nextArena && PlayerTeleportPoint::instance) {
        StartRoutine(goToIsland(nextArena));
    } else {
        GameCore::EndRun(kVictorySeconds);
    }
}

Routine GameModeArena::goToIsland(const ArenaData* nextArena) {
    // The victory pose gets its time before the player is moved; the player's state is read again
    // afterwards because it may have changed meanwhile.
    co_await Seconds(kVictorySeconds);
    Character& me = *GameCore::Me;
    if (me.isDead()) co_return;  // left through the menu

    // Taken before CurrentArenaData moves on, so that the alert is given the index of the arena
    // just won.
    const int wonIndex = GameCore::ArenaIndex();
    GameCore::CurrentArenaData = nextArena;
    GameCore::TargetGameMode = GameMode::Arena;
    if (ring) ring->SetShown(false);
    PlayerTeleportPoint::instance->SetType(PlayerTeleportPoint::IslandType::End);
    me.PlaceAt(PlayerTeleportPoint::instance->Obj().Position());
    me.SetVictory(false);
    me.isCharOnIsland = true;
    Core::UI->nextArenaAlert->Show(wonIndex, int(GameCore::ArenaManager->worldData->arenas.size()));
}

void GameModeBattleRoyale::OnCreate() {
    GameModeLastStanding::OnCreate();
    // A starting value, used until the first death replaces it with a count of the living.
    LeftPlayers = kRoyalePlayers;
}

void GameModeBattleRoyale::onDead(Character&) {
    showNumbers();
    LeftPlayers = alive() + 1;
}

void GameModeBattleRoyale::checkFinish() {
    const Character& me = *GameCore::Me;
    finishCounter = alive() < 2 ? finishCounter + 1 : 0;
    // The limit is chosen anew at each check, so a player who dies during the count needs eight
    // checks instead of two.
    if (finishCounter < (me.isDead() ? kRoyaleChecksToLose : kRoyaleChecksToWin)) return;

    gameFinished = true;
    for (Character* character : GameCore::PlayersInRoom) {
        if (character && !character->isDead()) character->SetVictory(true);
    }
    Log::Info("finish {}", me.isDead() ? "True" : "False");
    // A living player is placed first. A dead one comes after those still alive: with one
    // survivor, 1 + 1 gives second place.
    GameCore::SetBattleRoyalePlace(me.viewID, me.isDead() ? alive() + 1 : 1);
    // A dead player's match is ended by their answer to the revive offer.
    if (!me.isDead()) GameCore::EndRun(kVictorySeconds);
}

}  // namespace ferro
