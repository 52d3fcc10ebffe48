#pragma once

#include "game/bots/bot_logic_base.h"

namespace ferro {

// A slow, harmless target that walks straight at the player.
class BotLogicIOTutorial final : public BotLogicBase {
public:
    explicit BotLogicIOTutorial(BotController& controller);

    StatsContainer GetEquipStats() override;
    void update(float deltaTime) override;
    void CollisionWithObstacle(const Collision& collision) override;
};

}  // namespace ferro
