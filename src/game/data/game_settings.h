#pragma once

#include "engine/scene/routine.h"
#include "game/data/bot_tables.h"
#include "game/data/presentation_settings.h"
#include "game/monetization/offers_data.h"
#include "game/progression/chests_data.h"

namespace ferro {

struct ControlSettings {
    float inputMoveClamp = 0.5f;

    void Load(Fields& f);
};

// Match timing, in seconds.
struct NetworkSettings {
    float waitForPlayersTime = 10;
    float gameTime = 120;

    void Load(Fields& f);
};

struct AdsSettings {
    int ShowInstertialOnIslandFromLevel = 2;

    void Load(Fields& f);
};

struct MinerData {
    int totalMinerCrystals = 0;
    int64_t minerDurationSec = 0;
    int maxMinerChest = 0;
    int restorePeriodSec = 0;  // for one crystal
    int restoreCrystalsByPeriod = 0;

    void Load(Fields& f);
};

struct EnergyData {
    bool EnableEnergy = false;
    int maxEnergy = 0;
    int restorePeriodSec = 0;
    int restoreEnergyByPeriod = 0;
    int energyPerGame = 0;
    Reward AdsReward;
    int LevelUpReward = 0;

    void Load(Fields& f);
};

// The game-wide settings.
struct GameSettings {
    std::string AndroidStoreLink, ItuneStoreLink;
    std::vector<int> ElementsLevels;  // the battle levels that give an element in place of a perk
    ControlSettings Control;
    NetworkSettings Network;
    UIIcons Icons;
    AudioSettings Audio;
    BotsSettings Bots;
    TemplateSettings Templates;
    KillEffectSettings KillEffects;
    ArenaBotSettings ArenaBots;
    OffersData Offers;
    ChestsData Chests;
    EnergyData Energy;
    MinerData Miner;
    AdsSettings Ads;
    std::array<int, 3> spellsRewardsKills = {10, 100, 1000};
    bool DebugWithoutBots = false;

    void Load(Fields& f);
    // Fills the pools of the match's objects, over several frames.
    Routine Init();

    const std::string& AppStoreLink() const;
    // In the current language.
    static std::string GetLeagueLocalization(int leagueId);
    // A localization key.
    static std::string GetQualityLocalization(Quality q);
    Color GetQualityColor(Quality q) const;
    static bool NeedPerkFeatureDescription(PerkType perkType) { return !GetPerkFeatureName(perkType).empty(); }
    // The localization key of the statistic that a perk raises, or nothing.
    static std::string GetPerkFeatureName(PerkType perkType);
};

}  // namespace ferro
