/*
 * Reads the design tables, links them and answers lookups, and rolls the rewards of the hero
 * portal. Load fills the tables found in the main record; Init then reads the remaining ones a
 * frame apart, writes hero ids into store rewards and initializes perks before spells. The portal
 * hands out a fixed opening series first, then either unlocks a new hero or gives a card for an
 * owned one. Those rolls read the current player through Core::Player, and the opening series also
 * advances the player's counter.
 */
#include "game/data/game_data.h"

#include "engine/scene/scenes.h"
#include "game/core/core.h"
#include "game/data/table_tools.h"
#include "game/profile/player_data.h"

namespace ferro {
namespace {

// Gives the plain vector a Load of its own, so the heroes go through the same ReadTable call as
// the other tables. The reference makes it fill GameData::Skins directly.
struct HeroTable {
    std::vector<SkinData>& heroes;

    void Load(Fields& f) { ReadUnique(f, "Skins", heroes, &SkinData::id); }
};

// Pairs a weight with a quality, so that RollSkin can draw a quality with the same weighted choice
// that serves table records.
struct HeroChance final : IWeighted {
    HeroChance(int weight, Quality quality) : weight(weight), quality(quality) {}
    int GetWeight() const override { return weight; }

    int weight;
    Quality quality;
};

}  // namespace

void Price::Load(Fields& f) {
    f.Require("priceType", priceType);
    f.Require("priceValue", priceValue);
    if (priceValue < 0) f.Fail("a price cannot be negative");
}

void GameRewardData::Load(Fields& f) {
    f.Require("expToSoftFactor", expToSoftFactor);
    ReadPositive(f, "baseExpReward", baseExpReward);
    f.Require("killsFactor", killsFactor);
    f.Require("levelFactor", levelFactor);
    f.Require("timeFactor", timeFactor);
}

void LevelsData::Load(Fields& f) {
    f.Require("expForLevel", expForLevel);
    // Entry 0 is exempt from the check, because the first step a player takes is the one to level
    // 1.
    for (size_t level = 1; level < expForLevel.size(); ++level) {
        if (expForLevel[level] <= 0) f.Fail(fmt::format("level {} needs no experience", level));
    }
}

int LevelsData::GetExpForLevel(int level) const {
    constexpr int kWithoutTable = 100000;
    constexpr double kStepPastTable = 500;
    // This has to come first, as the lines below read the last entry of the table.
    if (expForLevel.empty()) return kWithoutTable;
    const int last = int(expForLevel.size()) - 1;
    if (level <= last) return expForLevel[size_t(std::max(level, 0))];
    // Each level past the table costs 500 more than the one before. If the last entry is level 9
    // with 3000, level 12 needs 3000 + 500 * 3 = 4500. The sum is done in double, so a huge level
    // cannot overflow an int before the conversion.
    return TruncateToInt(expForLevel.back() + kStepPastTable * (level - last));
}

void GameplayData::Load(Fields& f) { f("battleRoyaleModeUnlockLevel", battleRoyaleModeUnlockLevel); }

void CaseSettings::Load(Fields& f) {
    f.Require("advSoftReawrd", advSoftReawrd);
    f.Require("advHardReward", advHardReward);
    f.Require("key1HardPrice", key1HardPrice);
    f.Require("key2HardPrice", key2HardPrice);
    ReadPositive(f, "advSoftPeriod", advSoftPeriod);
    ReadPositive(f, "advSoftBigPeriod", advSoftBigPeriod);
    ReadPositive(f, "advHardPeriod", advHardPeriod);
    ReadPositive(f, "advHardBigPeriod", advHardBigPeriod);
    ReadPositive(f, "advSoftNumber", advSoftNumber);
    ReadPositive(f, "advHardNumber", advHardNumber);
}

void TrophyRoadData::Load(Fields& f) {
    f.Require("freeRewards", freeRewards);
    f.Require("vipRewards", vipRewards);
}

// A mismatch is only logged, and loading goes on with the tracks as they are.
void TrophyRoadData::CheckRewardsNumber(const WorldsData& worlds) const {
    const size_t arenas = worlds.AllArenas().size();
    for (const auto& [track, rewards] : {std::pair("Free", freeRewards.size()), std::pair("Vip", vipRewards.size())}) {
        if (rewards == arenas) {
            Log::Info("{} rewards check complete", track);
        } else {
            Log::Error("{} rewards check error {}/{}", track, rewards, arenas);
        }
    }
}

void GameData::Load(Fields& f) {
    HeroTable heroes{Skins};
    ReadTable(f, "Skins", heroes);
    ReadTable(f, "Equip", Equip);
    ReadTable(f, "Spells", Spells);
    ReadTable(f, "Worlds", Worlds);
    ReadTable(f, "TrophyRoad", TrophyRoad);
    f.Require("GameReward", GameReward);
    f("Gameplay", Gameplay);
    f.Require("CaseSettings", CaseSettings);
    ReadFilled(f, "DailyBonusRewards", DailyBonusRewards);
    f.Require("InstagramReward", InstagramReward);
    f("FirstSkinPortalRewards", FirstSkinPortalRewards);
}

std::vector<std::function<void()>> GameData::LoadingSteps() {
    // Nothing is read until a step is called. The step keeps a reference to the table, so this
    // object must outlive the returned list.
    const auto load = [](const char* name, auto& table) { return [name, &table] { Read(Assets::LoadJson(name), table); }; };
    return {load("Data/Levels", Levels), load("Data/AppStoreData", AppStoreData), load("Data/BotNames", BotNames), load("Data/DailyQuestsData", DailyQuestsData), load("Data/PerksData", Perks)};
}

Routine GameData::Init() {
    // The list is a temporary, but the range loop keeps it alive across the waits between steps.
    for (const auto& step : LoadingSteps()) {
        step();
        co_await NextFrame();
    }
    // Needs the heroes from Load and the store products from the steps above, so it cannot run
    // earlier.
    NameInAppHeroes();
    Perks.Init();
    // Takes the perks after their own Init, when their lookups by type are filled.
    Spells.Init(Perks);
    co_await NextFrame();
    for (const SkinData& hero : Skins) Core::CreatePool(hero.modelTemplate, 0);
    for (const ArenaData* arena : Worlds.AllArenas()) {
        if (!Scenes::Exists(arena->sceneName)) Log::Error("Scene not available {}", arena->sceneName);
    }
    TrophyRoad.CheckRewardsNumber(Worlds);
}

// A hero names the product that sells it. Writing that into the reward lets a purchase be granted at any later time.
void GameData::NameInAppHeroes() {
    for (AppStoreProduct& product : AppStoreData.products) {
        const SkinData* hero = FindBy(Skins, &SkinData::inAppProduct, product.id);
        for (Reward& reward : product.rewards) {
            // A product that no hero names keeps the value it was loaded with, and so do its
            // rewards of other types.
            if (hero && reward.type == RewardType::UnlockSkinInApp) reward.valueInt = hero->id;
        }
    }
}

const SkinData& GameData::GetSkin(int id) const { return FindOrBlank(Skins, id, "not found skin data"); }

const DailyQuestData* GameData::GetDailyQuest(int id) const { return FindBy(DailyQuestsData.QuestsDaily, &DailyQuestData::id, id); }

const AppStoreProduct* GameData::GetAppStoreProductById(std::string_view id) const { return FindBy(AppStoreData.products, &AppStoreProduct::id, id); }

const AppStoreProduct* GameData::GetAppStoreProductByPlatformId(std::string_view platformId) const {
    return FindBy(AppStoreData.products, &AppStoreProduct::androidId, platformId);
}

const SkinData* GameData::GetRandomSkinByQuality(Quality quality, SkinPickType pickType) const {
    const auto heroes = Where(Skins, [=](const SkinData& hero) { return hero.availableForPurchase && hero.quality == quality; });
    // With four heroes and a start of 2, the order is 2, 3, 0, 1. Going round the whole list finds
    // a suitable hero wherever it stands. An empty list skips the loop, so the remainder is never
    // taken by zero.
    const size_t start = size_t(Random::Range(0, int(heroes.size())));
    for (size_t i = 0; i < heroes.size(); ++i) {
        const SkinData* hero = heroes[(start + i) % heroes.size()];
        // Ownership is compared with what was asked for: Owned needs true and NotOwned needs
        // false. For All the player is not consulted.
        if (pickType == SkinPickType::All || Core::Player->HasSkin(hero->id) == (pickType == SkinPickType::Owned)) return hero;
    }
    return nullptr;
}

// Draws a quality, then walks the qualities from it, turning round at either end, until one has a suitable hero.
const SkinData* GameData::RollSkin(const std::array<int, kQualityCount>& weights, int direction, SkinPickType pickType) const {
    std::vector<HeroChance> chances;
    for (int q = 0; q < kQualityCount; ++q) chances.emplace_back(weights[size_t(q)], Quality(q));
    int q = int(WeightedRandomization::Choose(chances)->quality);
    // Starting at 1 and going up, the walk is 1, 2, 3, 4, 3, 2, 1, 0. Eight tries are the longest
    // way to reach all five qualities, so the limit of ten leaves none out.
    for (int tries = 0; tries < 2 * kQualityCount; ++tries, q += direction) {
        if (const SkinData* hero = GetRandomSkinByQuality(Quality(q), pickType)) return hero;
        // Turns before the loop adds the direction, which keeps q between 0 and 4.
        if (q + direction < 0 || q + direction >= kQualityCount) direction = -direction;
    }
    return nullptr;
}

std::optional<Reward> GameData::GetPortalReward(bool forceNewHero) const {
    constexpr int kHeroesOfLeastLuck = 10;
    constexpr float kNewHeroChanceStep = 0.05f;
    PlayerData& player = *Core::Player;
    // The count is copied before AddPortalOpen raises it, so the first opening takes entry 0. Once
    // the series is used up, this method no longer changes the count.
    if (const size_t opens = size_t(player.Skins().portalOpens); opens < FirstSkinPortalRewards.size()) {
        player.Skins().AddPortalOpen();
        return FirstSkinPortalRewards[opens];
    }
    // A small collection grows fast, but rarely by the best heroes.
    const int k = std::max(kHeroesOfLeastLuck + 1 - int(player.Balance().Skins().size()), 1);
    // With 3 heroes k is 8, which makes a new hero 8 * 0.05 = 40% likely; from 10 heroes on k
    // stays 1 and the chance 5%. The forced case skips the roll but still needs a hero left to
    // win.
    if (!player.HasAllSkins() && (Random::Value() < float(k) * kNewHeroChanceStep || forceNewHero)) {
        // With k at 8, a weight of 7 becomes 1, and 3 would round to 0. The floor of 1 keeps the
        // two best qualities possible.
        const auto thinned = [k](float weight) { return std::max(RoundToInt(weight / float(k)), 1); };
        // Upward first: if the drawn quality has no new hero, a better one is tried before a worse
        // one. Finding none at all falls through to the card below.
        if (const SkinData* hero = RollSkin({40, 35, 15, thinned(7), thinned(3)}, +1, SkinPickType::NotOwned)) {
            return Reward(RewardType::SkinUnlock, 0, hero->id);
        }
    }
    // Downward first, so a quality without an owned hero is replaced by a lower one before a
    // higher one.
    const SkinData* hero = RollSkin({40, 35, 15, 7, 3}, -1, SkinPickType::Owned);
    return hero ? std::optional(Reward(RewardType::HeroCard, 1, hero->id)) : std::nullopt;
}

}  // namespace ferro
