#pragma once

#include "game/bots/bot_logic_fighter.h"

namespace ferro {

class SummonController;

// A summoned ally: as strong as a share of its owner, and gone with them.
class BotLogicSummon : public BotLogicFighter {
public:
    StatsContainer GetEquipStats() final;

protected:
    BotLogicSummon(SummonController& controller, int heroId);
    virtual void fight(float deltaTime) = 0;

    SummonController& summon;

private:
    float aimingError() const final;
    void updateMovement(float deltaTime) final;

    int heroId;
    std::optional<StatsContainer> equipStats;
};

// Stays near its owner, and bites.
class BotLogicZombie final : public BotLogicSummon {
public:
    explicit BotLogicZombie(SummonController& controller);
    void onSpawned() override;

private:
    void fight(float deltaTime) override;
    void chooseRoamPoint() override;

    float zombieAttackTimer = 0;
};

// Stands where it was called, and shoots.
class BotLogicElemental final : public BotLogicSummon {
public:
    explicit BotLogicElemental(SummonController& controller);
    void onSpawned() override;

private:
    void fight(float deltaTime) override;
};

}  // namespace ferro
