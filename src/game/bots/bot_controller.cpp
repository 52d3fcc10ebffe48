/*
 * Steers characters without a player by giving each frame to a logic object, and decides when they
 * spawn. The cycle is in think: with no player in the arena the inputs are cleared, a spawned
 * character's logic is updated, and otherwise maySpawn decides whether to spawn. Summons keep that
 * cycle but replace the choice of logic, the spawn rule and the spawn place. RandomizeBot makes
 * the logic, so it must have run by the time think updates it or Spawn notifies it.
 */
#include "game/bots/bot_controller.h"

#include "game/bots/bot_logic_tutorial.h"
#include "game/bots/bot_logic_universal.h"
#include "game/bots/bots_manager.h"
#include "game/bots/summon_logics.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/match/game_core.h"
#include "game/match/game_modes.h"
#include "game/match/room_connection.h"
#include "game/profile/player_balance.h"

namespace ferro {

FERRO_COMPONENT(BotController);
FERRO_COMPONENT(SummonController);

void BotController::Init() {
    character = Obj().Get<Character>();
    skinId = PlayerBalance::kStartingHero;
    weaponId = Core::GameData->Equip.defaultWeaponId;
    // Comes last, so the manager receives a bot whose character, hero and weapon are already set.
    GameCore::Bots->OnBotSpawned(*this);
}

void BotController::RandomizeBot(bool isFirstSpawn) {
    botName = Core::GameData->BotNames.GetRandom();
    botLogic = makeLogic(isFirstSpawn);
}

std::unique_ptr<BotLogicBase> BotController::makeLogic(bool isFirstSpawn) {
    switch (GameCore::GameMode->Type()) {
        case GameMode::Arena: {
            const ArenaManager& arena = *GameCore::ArenaManager;
            const int arenaIndex = Core::GameData->Worlds.GetArenaIndex(arena.arenaData->id);
            return std::make_unique<BotLogicUniversal>(*this, arena.worldData ? arena.worldData->id : 0, arenaIndex,
                                                       isFirstSpawn);
        }
        case GameMode::IO: return std::make_unique<BotLogicIOTutorial>(*this);
        // Other modes get a logic object too rather than null, because think calls it without a
        // check.
        default: return std::make_unique<BotLogicEmpty>(*this);
    }
}

void BotController::update(float deltaTime) {
    PlayerInput::update(deltaTime);
    think(deltaTime);
}

void BotController::think(float deltaTime) {
    if (!GameCore::PlayerInArena()) {
        // Move and Fire keep their values between frames, so without this the last decision would
        // stay in force.
        Move = {0, 0};
        Fire = false;
    } else if (character->Spawned) {
        botLogic->update(deltaTime);
    } else if (!RoomConnection::GameEnded && maySpawn()) {
        Spawn();
    }
}

// A tutorial bot comes once. An arena's bots come back until its spawns are spent.
bool BotController::maySpawn() const {
    // The spawn count belongs to the mode, not to this bot: with 9 of 10 spawns used, whichever
    // bot asks first gets the last one.
    const GameModeBase& mode = *GameCore::GameMode;
    return (firstSpawn && GameCore::TutorialGame) ||
           (mode.Type() == GameMode::Arena && mode.SpawnedPlayers < mode.MaxPlayers);
}

void BotController::Spawn() {
    // The exchange passes true for the first spawn alone and clears the flag before SpawnRandom
    // runs.
    character->SpawnRandom(std::exchange(firstSpawn, false));
    botLogic->onSpawned();
}

void BotController::OnCollisionEnter(const Collision& collision) {
    // A collision can be reported before RandomizeBot has made a logic.
    if (botLogic) botLogic->CollisionWithObstacle(collision);
}

void SummonController::InitSummon(Character& summoner, SummonType summonType, std::vector<float> tuning) {
    owner = &summoner;
    type = summonType;
    values = std::move(tuning);
}

void SummonController::RandomizeBot(bool isFirstSpawn) {
    BotController::RandomizeBot(isFirstSpawn);
    // The base class has just drawn a name; a summon goes without one.
    botName.clear();
}

std::unique_ptr<BotLogicBase> SummonController::makeLogic(bool) {
    if (type == SummonType::Elemental) return std::make_unique<BotLogicElemental>(*this);
    // Everything but Elemental ends up here, including None.
    return std::make_unique<BotLogicZombie>(*this);
}

// A summon thinks twice a frame, so all its timers run at double speed.
void SummonController::update(float deltaTime) {
    BotController::update(deltaTime);
    // Calls think rather than update, so PlayerInput's own update still runs once.
    think(deltaTime);
}

void SummonController::Spawn() {
    // From here on maySpawn is false, so a summon that dies does not return.
    ++spawnNumber;
    character->SpawnRandom(false);
    botLogic->onSpawned();
    // SpawnRandom picks a place of its own, so the move in front of the owner has to follow it.
    character->PlaceAt(owner->Position() + owner->Obj().Forward());
    character->Land(owner->Position());
    Obj().SetRotation(owner->Obj().Rotation());
}

}  // namespace ferro
