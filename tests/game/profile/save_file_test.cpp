/*
 * Takes the profile through its save file and back: exact round trips, files that do not load, a
 * read that hangs, a write that fails and values at the limits of their types. Store and Stored
 * reach the encoded file directly, while Save and LoadLocal go the way the game does. Saving runs
 * on after SaveLocal returns, so a test has to wait before it looks at the file. What cannot be
 * loaded is kept under a numbered name beside the save.
 */
#include "game/profile/save_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/os/files.h"
#include "game/profile/profile_json.h"
#include "game/progression/miner_manager.h"
#include "game/progression/quests_manager.h"
#include "support/tables_test.h"

namespace ferro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

class SaveFileTest : public TablesTest {
protected:
    static void Store(const std::string& json) { Files::Write(ProfileSaveFile::Path(), ProfileSaveFile::Encode(json)); }
    static std::string Stored() { return ProfileSaveFile::Decode(Files::Read(ProfileSaveFile::Path()).value()); }
    // SaveLocal only starts the write. WaitForLocalSave tells whether it succeeded, and the file
    // may be read only after that.
    static bool Save() {
        Player().SaveLocal();
        return Player().WaitForLocalSave();
    }
};

TEST_F(SaveFileTest, AFullProfileSurvivesByteForByte) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so reading numbers as doubles
    // would change it. Most counters have values of their own, so that swapped fields show up.
    const std::string json =
        R"({"PlayerName":"Zoë \"勇者\"","EquipmentSave":{"w":5,"a":9,"r1":3,"r2":0,"n":11,"d":[[3,2,1,12],[5,9,0,50],[9,1,2,0]]},)"
        R"("BalanceSave":{"v":9007199254740993,"sm":9223372036854775807,"hm":3,"na":1,"c":0,"lv":4,"e":5,"pc":6,"ra":7,"ss":[1,9],)"
        R"("t":{"t1":8,"h1":9,"t2":638000000000000001,"h2":1,"t3":638000000000000003,"h3":2,"l":2026364,"d":13},)"
        R"("s":{"p":["ferro.vip"],"g":14,"a":15,"b":16},"q":{"c":[0],"a":[[1,80,1],[17,2,0,5,9]],"t":17},)"
        R"("sb":{"b":["ember"],"k":[18],"r":[1]},"su":{"p":2,"i":[1,9],"l":[10,21],"c":[4,0]},)"
        R"("i":1,"h":19,"p":20,"o":21,"y":22,"x":23,"z":1,"d":0,"vv":"kept","m":24,"k1":25,"k2":26,"l":2,"a":[],"cs":9},)"
        R"("Initialized":true,"Version":9007199254740993,"LocalSavingFinished":true})";
    Store(json);
    EXPECT_NEAR(RunToEnd(Player().LoadLocal()), 1, 0.05);
    // w points to the row with id 5, whose second number, 9, is the weapon and whose last, 50, is
    // its upgrade points, enough for level 2.
    EXPECT_EQ(Player().CurrentWeapon(), 9);
    EXPECT_EQ(Player().Equipment().GetItem(PlayerEquipSlotType::weapon)->GetLevel(), 2);
    EXPECT_EQ(Player().Skins().GetCardsNumber(1), 4);
    EXPECT_EQ(Balance().Key2, 26);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Stored(), json);
    EXPECT_FALSE(Files::Exists(ProfileSaveFile::Path() + ".damaged-1"));
}

TEST_F(SaveFileTest, WhatWasNeverTouchedIsStoredAsNull) {
    Player().SetDefaults();
    EXPECT_THAT(Player().PlayerName, ::testing::MatchesRegex("Player#[0-9]{5,7}0[0-9]{5,7}"));
    // This has to come first, since Balance() and Equipment() below hand out the very records
    // expected to be missing here.
    EXPECT_THAT(ProfileJson::Write(Player()), HasSubstr(R"("EquipmentSave":null,"BalanceSave":null,)"));
    EXPECT_THAT(ProfileJson::Write(Balance()), HasSubstr(R"("ss":null,"t":null,"s":null,"q":null,"sb":null,"su":null,)"));
    EXPECT_EQ(ProfileJson::Write(Player().Equipment()), R"({"w":0,"a":0,"r1":0,"r2":0,"n":0,"d":null})");
    EXPECT_THAT(Balance().Skins(), ElementsAre(1));
}

TEST_F(SaveFileTest, EveryFileThatDoesNotLoadIsKept) {
    // Some of these parse as JSON and still must not load: 4294967296 is 2^32, too big for lv, and
    // 9223372036854775808 is one above the largest signed 64-bit number. An equipment row needs
    // four numbers, and a quest row more than one. The last nests 100000 arrays, which could
    // exhaust the stack of a parser that recurses without limit.
    const std::string files[] = {
        "not Base64",
        ProfileSaveFile::Encode("{\"PlayerName\":"),
        ProfileSaveFile::Encode("null"),
        ProfileSaveFile::Encode(R"({"PlayerName":"Lost","BalanceSave":{"sm":"many"}})"),
        ProfileSaveFile::Encode(R"({"BalanceSave":{"lv":4294967296}})"),
        ProfileSaveFile::Encode(R"({"BalanceSave":{"sm":9223372036854775808}})"),
        ProfileSaveFile::Encode(R"({"EquipmentSave":{"d":[[1,1,0]]}})"),
        ProfileSaveFile::Encode(R"({"BalanceSave":{"q":{"a":[[1]]}}})"),
        ProfileSaveFile::Encode(std::string(100000, '[')),
    };
    const std::string name = Player().PlayerName;
    for (const std::string& file : files) {
        Files::Write(ProfileSaveFile::Path(), file);
        RunToEnd(Player().LoadLocal());
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        // Nothing is applied halfway: the fourth file says Lost before its bad sm, and the old
        // name must still stand.
        EXPECT_EQ(Player().PlayerName, name);
        // Saving twice shows that later saves leave the kept copy alone as well.
        ASSERT_TRUE(Save() && Save());
    }
    for (size_t i = 0; i < std::size(files); ++i) EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", ProfileSaveFile::Path(), i + 1)), files[i]);
}

TEST_F(SaveFileTest, AReadThatHangsIsGivenUpAndItsFileKept) {
    const std::string kept = ProfileSaveFile::Path() + ".damaged-1";
    // Opening a FIFO for reading blocks until it is opened for writing, so this read never returns
    // by itself.
    ASSERT_EQ(mkfifo(ProfileSaveFile::Path().c_str(), 0600), 0);
    EXPECT_NEAR(RunToEnd(Player().LoadLocal()), 3, 0.1);
    ASSERT_TRUE(Save());
    ASSERT_TRUE(std::filesystem::is_fifo(kept));
    // The abandoned reader still waits for a writer, and opening the other end lets it finish. The
    // check above matters, since ofstream would create a plain file if the FIFO were not there.
    std::ofstream releasesTheReader(kept);
}

TEST_F(SaveFileTest, TheLastOfManyQuickSavesIsWritten) {
    for (int coins = 1; coins <= 50; ++coins) {
        Balance().SoftMoney = coins;
        Player().SaveLocal();
    }
    // The saves above follow each other without waiting, so requests may overlap. An older one
    // must not end up in the file after the one with 50 coins.
    ASSERT_TRUE(Player().WaitForLocalSave());
    EXPECT_TRUE(Player().LocalSavingFinished());
    EXPECT_THAT(Stored(), HasSubstr(R"("sm":50,)"));
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    Balance().SoftMoney = 1;
    ASSERT_TRUE(Save());
    // A directory under the temporary file's name makes the write fail before the real save is
    // touched.
    std::filesystem::create_directory(options.dataFolder + "/.zudazo.tmp");
    Balance().SoftMoney = 2;
    EXPECT_FALSE(Save());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(Stored(), HasSubstr(R"("sm":1,)"));
}

TEST_F(SaveFileTest, AnAbsurdProfileLoadsAndCanBePlayed) {
    // The numbers fit their types, so the profile loads instead of being set aside. What is wrong
    // is their meaning: item 7 is worn as weapon and armour at once, lists differ in length, and
    // counters stand one step from overflow.
    Store(R"({"PlayerName":null,"Extra":[1],"EquipmentSave":{"w":7,"a":7,"r1":8,"n":2147483647,"d":[[7,999,1,-2147483648],[8,1,77,2147483647]]},
        "BalanceSave":{"v":9223372036854775807,"sm":9223372036854775807,"lv":2147483647,"e":2147483647,"l":-5,"cs":404,"ss":[1,29],
        "h":-9223372036854775808,"p":9223372036854775807,"o":-9223372036854775808,
        "q":{"c":null,"a":[[9999999999,1,1],[1,9223372036854775807,0]],"t":9223372036854775807},
        "sb":{"b":["ember","chill"],"k":[5000],"r":null},"su":{"p":-1,"i":[1,2,3],"l":[2147483647],"c":[]}}})");
    RunToEnd(Player().LoadLocal());
    Player().Equipment().OptimizeIds();
    Player().Equipment().CheckCurrentEquip();
    Player().CheckLeagueComplete();
    Player().CheckNotAvailableSkins();
    EXPECT_THAT(Balance().Skins(), ElementsAre(1));
    EXPECT_EQ(Player().CurrentSkin(), 1);
    EXPECT_GT(Player().Equipment().GetStats().shotsPerSecond, 0);

    Player().AddMoney(MoneyType::Soft, 100, "test", "test");
    // INT64_MAX + 100 would overflow, so the balance stays at the limit, and so does the version.
    EXPECT_EQ(Balance().SoftMoney, INT64_MAX);
    EXPECT_EQ(Player().Version(), INT64_MAX);
    Player().AddExp(INT32_MAX);
    EXPECT_GT(Balance().Level, 0);
    Core::Quests->UpdateDailyQuests(Player().QuestsProgress());
    Core::Quests->Trigger(QuestType::q_make_n_throws, 1);
    EXPECT_EQ(Player().QuestsProgress().TotalProgress(), 20);
    EXPECT_EQ(Core::MinerManager->CrystalsInside(), 0);
    Balance().SpellBook().AddKill("chill");
    // k has a count for ember alone, so a kill for chill finds no place and is dropped. The
    // missing r list, in contrast, is filled in when a reward is taken.
    EXPECT_EQ(Balance().SpellBook().GetKills("chill"), 0);
    Balance().SpellBook().TakeReward("ember", 1);
    EXPECT_EQ(Balance().SpellBook().GetTakenRewards("ember"), 1);
    Player().Skins().AddCards(3, 2);
    EXPECT_EQ(Player().Skins().GetCardsNumber(3), 2);
    // The stored level of 2147483647 is read as 50.
    EXPECT_EQ(Player().Skins().GetSkinLevel(1), 50);
    EXPECT_TRUE(Save());
}

}  // namespace

}  // namespace ferro
