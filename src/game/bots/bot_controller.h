#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/bots/bot_logic_base.h"
#include "game/combat/input/player_input.h"

namespace ferro {

// A bot's input: it lets a logic steer, as a player's thumb would, and decides when its character enters the arena.
// Every spawn brings a new name and a new logic.
class BotController : public PlayerInput {
public:
    void Init();
    virtual void RandomizeBot(bool isFirstSpawn);
    StatsContainer GetEquipStats() { return botLogic->GetEquipStats(); }

    void update(float deltaTime) override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Character> character;
    std::unique_ptr<BotLogicBase> botLogic;
    std::string botName;
    // A beginner's, until the logic's equipment draw chooses others.
    int weaponId = 0;
    int skinId = 0;

protected:
    virtual std::unique_ptr<BotLogicBase> makeLogic(bool isFirstSpawn);
    virtual bool maySpawn() const;
    virtual void Spawn();
    void think(float deltaTime);

private:
    bool firstSpawn = true;
};

// The input of a summoned ally, which appears once, before its owner.
class SummonController final : public BotController {
public:
    enum class SummonType { None, Zombie, Elemental };

    void InitSummon(Character& summoner, SummonType summonType, std::vector<float> tuning);
    void RandomizeBot(bool isFirstSpawn) override;
    void update(float deltaTime) override;

    SummonType type = SummonType::None;
    Ref<Character> owner;
    std::vector<float> values;  // its share of the owner's health and damage, and its speed

private:
    std::unique_ptr<BotLogicBase> makeLogic(bool isFirstSpawn) override;
    bool maySpawn() const override { return spawnNumber == 0 && owner; }
    void Spawn() override;

    int spawnNumber = 0;
};

}  // namespace ferro
