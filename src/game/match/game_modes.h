#pragma once

#include "engine/scene/component.h"
#include "game/match/game_mode.h"

namespace ferro {

class BattleRoyaleRing;
class Character;
struct ArenaData;
struct WorldData;

// The arena and the world that the match is played in.
class ArenaManager final : public Component {
public:
    void Init();

    const ArenaData* arenaData = nullptr;
    const WorldData* worldData = nullptr;  // in Arena mode only
};

// The rules of a match: they count the fighters and decide when it is over.
class GameModeBase : public Component {
public:
    virtual GameMode Type() const = 0;
    // A fighter, not a summon, has entered the arena.
    virtual void AddSpawnedPlayer() {}
    // The player has been revived: their death and their new spawn do not count.
    virtual void AddFakePlayerLeft() {}

    int Kills = 0;
    int SpawnedPlayers = 0;
    int MaxPlayers = 0;
    int LeftPlayers = 0;
    Ref<BattleRoyaleRing> ring;  // none in a mode without one

protected:
    void OnCreate() override;
};

// The tutorial's mode, which the tutorial itself ends.
class GameModeIO final : public GameModeBase {
public:
    GameMode Type() const override { return GameMode::IO; }
};

class GameModeBossFight final : public GameModeBase {
public:
    GameMode Type() const override { return GameMode::BossFight; }
};

// A mode that is fought inside a shrinking ring until one is left.
class GameModeLastStanding : public GameModeBase {
protected:
    void OnCreate() override;
    void showNumbers() const;
    static int countLiving(bool withSummons);

    bool gameFinished = false;
    int finishCounter = 0;  // checks in a row that found fewer than two alive

private:
    virtual int alive() const = 0;
    virtual void onDead(Character& character) = 0;
    virtual void checkFinish() = 0;
    void OnFrame(float deltaTime) override;

    bool inited = false;
    size_t watchedPlayers = 0;
    float updateArenaFinishTimer = 0;
};

// The arenas of a world, one after another, with a rest island between them.
class GameModeArena final : public GameModeLastStanding {
public:
    // Of the last arena that was played: whether winning it won its world, and which world that opened (0 for none).
    static inline bool WorldWin = false;
    static inline int WorldUnlocked = 0;

    GameMode Type() const override { return GameMode::Arena; }
    void AddSpawnedPlayer() override { ++SpawnedPlayers; }
    void AddFakePlayerLeft() override;

private:
    void OnCreate() override;
    int alive() const override { return MaxPlayers - Kills; }
    void onDead(Character&) override;
    void checkFinish() override;
    void win();
    Routine goToIsland(const ArenaData* nextArena);
};

class GameModeBattleRoyale final : public GameModeLastStanding {
public:
    GameMode Type() const override { return GameMode::BattleRoyale; }

private:
    void OnCreate() override;
    int alive() const override { return countLiving(true); }
    void onDead(Character&) override;
    void checkFinish() override;
};

}  // namespace ferro
