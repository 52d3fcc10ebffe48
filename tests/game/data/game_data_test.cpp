/*
 * Checks the game's tables through their lookups: which perks a level-up offers, which spell a set
 * of elements forms and what the portal gives. Random choices are drawn many times, and the tests
 * look at the set or share of results. Lookups with unknown ids and a quest list with a repeated
 * id cover bad input.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/fields.h"
#include "support/tables_test.h"

namespace ferro {
namespace {

using GameDataTest = TablesTest;

// Holds just what GetRandomPerk asks of a fighter's progress, so no match is needed.
struct Progress {
    int gameLevel = 0;
    std::map<PerkType, int> levels;

    int GetPerkLevel(PerkType type) const { return levels.contains(type) ? levels.at(type) : 0; }
};

TEST_F(GameDataTest, LevelUpsOfferOnlyWhatCanBeTaken) {
    using enum PerkType;
    const PerksData& perks = Core::GameData->Perks;
    // Collects the distinct perks of 1000 draws, enough for each one on offer to turn up in
    // practice.
    const auto offered = [&](const Progress& progress, std::vector<const PerkData*> except = {}) {
        std::set<PerkType> types;
        for (int i = 0; i < 1000; ++i) types.insert(perks.GetRandomPerk(progress, except).type);
        return types;
    };
    EXPECT_FALSE(offered({4, {}}).contains(ExtraBullet));
    EXPECT_EQ(offered({5, {}}).size(), perks.GamePerks.size());
    EXPECT_FALSE(offered({5, {{BulletObstaclesRebound, 1}}}).contains(BulletObstaclesPenetration));
    // A null among the exceptions must be tolerated and excludes nothing.
    EXPECT_FALSE(offered({5, {}}, {nullptr, &perks.GetPerk(Damage)}).contains(Damage));

    Progress full{9, {}};
    for (const PerkData* perk : perks.GamePerks) full.levels[perk->type] = int(perk->upgrades.size());
    EXPECT_EQ(offered(full), std::set{perks.DefaultPerk->type});
    --full.levels[Punch];
    // Punch is the one perk with a level left, so it is offered even though it is listed as an
    // exception.
    EXPECT_EQ(offered(full, {&perks.GetPerk(Punch)}), std::set{Punch});
}

TEST_F(GameDataTest, ASpellIsFoundByItsSortedElements) {
    const GameData& data = *Core::GameData;
    const ElementData* fire = &data.Perks.GetElement(PerkType::ElementFire);
    const ElementData* air = &data.Perks.GetElement(PerkType::ElementAir);
    EXPECT_EQ(data.Spells.Get({})->stringId, "base");
    // The table lists this one's air last.
    EXPECT_EQ(data.Spells.Get(std::array{air, fire, fire})->stringId, "sun");
    // No spell takes four elements, and the answer is null instead of the nearest match.
    EXPECT_EQ(data.Spells.Get(std::array{air, fire, fire, fire}), nullptr);
    EXPECT_EQ(data.Spells.Find("icicle")->childSpell->stringId, "ice_shard");
}

TEST_F(GameDataTest, ThePortalGivesItsFixedRewardsThenHeroesThenCards) {
    const GameData& data = *Core::GameData;
    // A call with true moves on to the next fixed reward. The 2000 calls with false below leave
    // the count of opens where it is.
    for (const Reward& fixed : data.FirstSkinPortalRewards) EXPECT_EQ(data.GetPortalReward(true)->valueInt, fixed.valueInt);

    int heroes = 0;
    for (int i = 0; i < 2000; ++i) {
        const Reward reward = data.GetPortalReward(false).value();
        heroes += reward.type == RewardType::SkinUnlock;
        // A value of 1 must occur with hero cards and with nothing else.
        ASSERT_EQ(reward.type == RewardType::HeroCard, reward.valueInt == 1);
    }
    EXPECT_NEAR(heroes, 1000, 100);
    EXPECT_EQ(Player().Skins().portalOpens, int(data.FirstSkinPortalRewards.size()));

    // Taking each reward unlocks the remaining heroes, after which only cards are left to give.
    for (int i = 0; i < 19; ++i) data.GetPortalReward(true)->Take(false, "test", false);
    EXPECT_TRUE(Player().HasAllSkins());
    EXPECT_EQ(data.GetPortalReward(true)->type, RewardType::HeroCard);
}

TEST_F(GameDataTest, MissingRecordsAreLoggedAndBlank) {
    EXPECT_EQ(Core::GameData->GetSkin(404).id, 0);
    EXPECT_EQ(Core::WeaponsData->GetView(405).modelTemplate, "");
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("not found skin data404", "not found weapon view405"));
}

TEST(QuestTable, ReadsEnumsAsNumbersAndBlamesARepeatedId) {
    const std::string quest = R"({"id": 4, "questType": 2, "targetNumber": 5, "reward": {"type": 26}, "progressPoints": 20})";
    const auto read = [](const std::string& list) { return ReadAs<DailyQuestsData>(Json::Parse("{\"QuestsDaily\": [" + list + "]}", "q")); };
    EXPECT_EQ(read(quest).QuestsDaily[0].questType, QuestType::q_make_n_kills);
    EXPECT_EQ(read(quest).QuestsDaily[0].reward.type, RewardType::PortalCrystals);
    // The index in the message counts from zero, so [1] blames the second quest, the one that
    // repeats the id.
    EXPECT_THAT([&] { read(quest + "," + quest); }, ::testing::ThrowsMessage<AssetError>(::testing::HasSubstr("QuestsDaily[1]")));
}

}  // namespace

}  // namespace ferro
