#pragma once

#include "engine/scene/component.h"

namespace ferro {

enum class GameState { None, Waiting, Game };

// Starts the match a moment after its scene: the player's first spawn, the bots, and the wait before they may move.
class GameStates final : public Component {
public:
    void setState(GameState newState, bool spawn);

    GameState state = GameState::None;
    float waitingTime = 0;

private:
    void OnStart() override { StartRoutine(initialize()); }
    void OnFrame(float deltaTime) override;
    Routine initialize();
    void begin();
    void wait(float deltaTime);

    bool initialized = false;
    bool battleRoyaleCountdownInited = false;
};

}  // namespace ferro
