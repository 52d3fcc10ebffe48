#pragma once

#include <cstdint>
#include <string>

namespace ferro {

// What one character has done in a match.
struct CharacterStats {
    int Score() const { return (Kills + Level) * 100 + (Hits + TakenBottles) * 10; }

    // Carries a world run's totals into its next arena.
    void CopyFrom(const CharacterStats& stats) {
        GameTime += stats.GameTime;
        Kills += stats.Kills;
        Level = stats.Level;
    }

    float GameTime = 0;
    std::string PlayerName;
    int SkinId = 0;
    int Kills = 0;
    int Deaths = 0;
    int Hits = 0;
    int64_t Damage = 0;
    int Level = 0;
    bool IsMine = false;
    float TimeOfLastKill = 0;
    int TakenBottles = 0;  // bonus points
    float MetersRun = 0;
    int BattleRoyalePlace = 0;
};

}  // namespace ferro
