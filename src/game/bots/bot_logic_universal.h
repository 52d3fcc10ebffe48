#pragma once

#include "game/bots/bot_equipment.h"
#include "game/bots/bot_logic_fighter.h"

namespace ferro {

// An arena's bot. It flees the ring, chases a target and backs off between throws, or else roams toward power-ups and
// the player. Its skill, drawn from the arena's range, decides its equipment, its aim and its speed.
class BotLogicUniversal final : public BotLogicFighter {
public:
    BotLogicUniversal(BotController& controller, int worldId, int arenaIndex, bool firstSpawn);

    StatsContainer GetEquipStats() override;
    void onSpawned() override;

private:
    float aimingError() const override;
    void updateMovement(float deltaTime) override;
    void chooseRoamPoint() override;
    int startLevel() const;
    void chaseTarget();
    void runFromTarget(float deltaTime);

    int worldId;
    int arenaIndex;
    bool firstSpawn;
    int skillLevel;
    std::optional<BotEquipment> equipment;

    float bonusChaseRange = 5;
    Vec2 randomVector2{0};  // bends its retreat
    float pauseTimeAfterShoot;
    float timerAfterShoot = 0;
    float shotTimer = 0;  // keeps it facing the target until the throw has left
    float updateRunFromTargetTimer = 0;
    double lastChaseUpdate = 0;
};

}  // namespace ferro
