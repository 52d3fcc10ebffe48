#pragma once

#include <vector>

#include "game/data/economy.h"
#include "game/profile/stored_value.h"

namespace ferro {

// The levels and cards of the player's heroes. Every ten levels are one quality, and passing a multiple of ten
// costs cards. A hero that is not tracked yet counts as level 1 without cards.
class SkinsUpgrades {
public:
    static constexpr int kLevelsPerQuality = 10;
    static constexpr int kMaxLevel = kLevelsPerQuality * kQualityCount;

    int portalOpens = 0;  // those that gave one of the fixed first rewards
    Lazy<std::vector<int>> ids, levels, cards;  // parallel

    // Starts tracking every hero that can be owned, at the first level of its own quality.
    void Update();

    int GetSkinLevel(int id) const;
    bool IsUpgradable(int id) const { return GetSkinLevel(id) < kMaxLevel; }
    bool IsUpgradeCardsRequired(int id) const { return GetSkinLevel(id) % kLevelsPerQuality == 0; }
    Quality GetCurrentQuality(int id) const { return Quality((GetSkinLevel(id) - 1) / kLevelsPerQuality); }
    // None for a hero that is not tracked.
    std::optional<Price> GetUpgradePrice(int id) const;
    int GetCardsNumberForUpgrade(int id) const;
    int GetCardsNumber(int id) const;
    // The ends of the level bar; both are 0 while the hero waits for cards.
    int GetLevelForQualityUpgrade(int id) const;
    int GetLevelForQualityUpgradeMinus1(int id) const;

    // These mark their changes. Paying is up to the caller.
    void UpgradeSkin(int id);
    void AddCards(int id, int number);
    void SpendCards(int id, int number);
    void AddPortalOpen();

private:
    // The first level of the hero's own quality.
    static int StartLevel(int id);
    void AlignLists();
};

}  // namespace ferro
