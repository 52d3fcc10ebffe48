/*
 * Carries a match from the loaded scene to the point where fighting starts. After a short delay,
 * OnFrame waits for an initialised player, then begin() spawns everyone and wait() runs the clock
 * down until the state becomes Game. Later calls to setState can put the match back into Waiting.
 */
#include "game/match/game_states.h"

#include "game/bots/bots_manager.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/match/game_core.h"
#include "game/match/game_modes.h"
#include "game/ui/hud/ui_game.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kCountdownSeconds = 2.5f;

// Asked again at each use, since the answer depends on whether the player is in the arena at that
// moment.
bool ShowsCountdown() {
    return GameCore::GameMode->Type() == GameMode::BattleRoyale && GameCore::PlayerInArena();
}

}  // namespace

FERRO_COMPONENT(GameStates);

Routine GameStates::initialize() {
    co_await Seconds(kStartDelay);
    initialized = true;
}

// Only Waiting has side effects: it rearms the countdown, brings up the game screen and, if asked,
// spawns the player.
void GameStates::setState(GameState newState, bool spawn) {
    state = newState;
    if (state != GameState::Waiting) return;
    battleRoyaleCountdownInited = false;
    Core::UI->SetState(UIState::Game);
    if (spawn) GameCore::Me->SpawnRandom(true);
}

void GameStates::OnFrame(float deltaTime) {
    if (!initialized || !GameCore::Me || !GameCore::Me->Initialized) return;
    if (state == GameState::None) {
        begin();
    } else if (state == GameState::Waiting) {
        wait(deltaTime);
    }
}

// setState comes first: it leaves None, so begin() runs once, and it spawns the player before the
// bots.
void GameStates::begin() {
    setState(GameState::Waiting, true);
    const GameSettings& settings = *Core::GameSettings;
    const int bots = GameCore::TutorialGame || settings.DebugWithoutBots ? 0 : settings.Bots.BotsNumber;
    for (int i = 0; i < bots; ++i) GameCore::Bots->SpawnBot();
    if (ShowsCountdown()) Core::UI->battle->BattleRoyaleWait();
}

void GameStates::wait(float deltaTime) {
    waitingTime -= deltaTime;
    // The flag is exchanged last, so it is set only when the countdown really shows. With
    // waitingTime at 4, that is after 1.5 seconds; starting at 2.5 or less, it is on the first
    // waiting frame.
    if (waitingTime <= kCountdownSeconds && ShowsCountdown() && !std::exchange(battleRoyaleCountdownInited, true)) {
        Core::UI->battle->BattleRoyaleCountDown();
    }
    if (waitingTime <= 0) state = GameState::Game;
}

}  // namespace ferro
