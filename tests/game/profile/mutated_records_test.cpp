/*
 * Gives the game damaged records in the places it reads them from, and checks that it still
 * starts, plays and saves. Each row of the table carries one bent text and its source, and one
 * test body serves them all: it plants the text before the game starts, then goes through the
 * screens and a battle. Rows marked as rejected take a shorter way, which only checks that the
 * cloud copy was refused.
 */
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/os/app.h"
#include "engine/os/files.h"
#include "engine/scene/scenes.h"
#include "game/core/scenes_loader.h"
#include "platform/services.h"
#include "game/profile/player_data.h"
#include "game/profile/save_file.h"
#include "support/screens_test.h"

namespace ferro {
namespace {

// Where a damaged text reaches the game: the save file, the player's cloud copy or the device's preferences.
enum class Source { save, cloud, prefs };

struct Mutation {
    const char* name;
    Source source;
    std::string text;  // the whole file, or for the cloud the members of the balance record
    std::string equipment = {};  // the cloud's equipment record, members only
    bool rejected = false;  // a cloud copy that cannot be read is not taken, and a new player starts with the tutorial
};

// Lets a failing case print its name instead of the whole damaged text.
std::ostream& operator<<(std::ostream& out, const Mutation& m) { return out << m.name; }

// Nested(2) gives [[1]]. The objects around it add to the depth: 62 arrays inside the balance,
// itself inside the profile, make 64 levels.
std::string Nested(int depth) { return std::string(size_t(depth), '[') + "1" + std::string(size_t(depth), ']'); }

// A profile as the game saves it, with its numbers and lists bent one way or another; it is newer than the cloud's.
std::string SaveWith(std::string_view balance) {
    // Doubled braces are literal ones to fmt, and the single pair takes the bent members. They
    // follow v, lv and ss, so a row that brings its own ss puts that key into the record twice.
    return fmt::format(R"({{"PlayerName":"Stored","EquipmentSave":{{"w":1,"a":2,"n":2,"d":[[1,3,0,10],[2,1,2,0]]}},)"
                       R"("BalanceSave":{{"v":1000,"lv":2,"ss":[1],{}}},"Initialized":true,"Version":1000}})",
                       balance);
}

// SaveOfItemsOfUnknownKinds finds the equipment list by its exact text, so a change to the list in
// SaveWith has to be made there too, or the row would carry sound equipment. SaveCutShort ends
// after 120 characters, in the middle of the balance, with its braces still open.
const Mutation kMutations[] = {
    {"SaveOfManyMoreSkinLevelsThanSkins", Source::save, SaveWith(R"("su":{"p":1,"i":[1],"l":[3,4,5,6],"c":[]})")},
    {"SaveOfSpellsWithoutKillsOrRewards", Source::save, SaveWith(R"("sb":{"b":["ember","chill","cobble"],"k":[],"r":[9]})")},
    {"SaveOfHugeTimersAndCounts", Source::save,
     SaveWith(R"("t":{"t1":9223372036854775807,"h1":2147483647,"t2":-9223372036854775808,"h3":-1,"l":2147483647,"d":2147483647},"e":2147483647,"pc":-9223372036854775808,"sm":-1,"k1":-9223372036854775808)")},
    {"SaveOfQuestsWithHugeIdsAndTargets", Source::save, SaveWith(R"("q":{"c":[2147483647,-1],"a":[[-1,-1,-1],[9223372036854775807,1,1,1,1,1]],"t":-1})")},
    {"SaveOfALongListOfUnknownHeroes", Source::save, SaveWith(R"("ss":[1,-1,0,999,2147483647],"cs":-1,"a":[-5,2147483647])")},
    {"SaveOfItemsOfUnknownKinds", Source::save, ReplaceAll(SaveWith(R"("x":2147483647)"), "[[1,3,0,10],[2,1,2,0]]", "[[1,-3,99,10],[1,2147483647,-1,2147483647]]")},
    {"SaveNestedAtTheLimit", Source::save, SaveWith(fmt::format(R"("m":{})", Nested(62)))},
    {"SaveCutShort", Source::save, SaveWith(R"("sm":5)").substr(0, 120)},
    {"CloudOfWrongTypes", Source::cloud, R"("sm":"many","ss":{"1":1},"sb":[],"su":null,"q":7)", {}, true},
    {"CloudOfMismatchedLists", Source::cloud, R"("lv":3,"ss":[1,2],"su":{"i":[1,2,3],"l":[1],"c":[5,5,5,5]},"sb":{"b":["ember"],"k":[1,2,3],"r":[]})"},
    {"CloudOfHugeNumbers", Source::cloud, R"("lv":2147483647,"e":-1,"sm":-9223372036854775808,"hm":9223372036854775807,"l":2147483647,"y":-1,"x":2147483647)"},
    {"CloudEquipmentOfUnknownItems", Source::cloud, R"("lv":2)", R"("w":77,"a":-1,"r1":5,"n":-4,"d":[[77,2147483647,4,-1],[5,0,3,0]])"},
    {"CloudEquipmentNestedTooDeeply", Source::cloud, R"("lv":2)", fmt::format(R"("d":{})", Nested(500)), true},
    {"PrefsOfUnknownLanguageAndSensitivity", Source::prefs, R"({"LANGUAGE":2147483647,"SENS":3.4e38,"fs":-1,"stat_killsmax":-2147483648})"},
    {"PrefsOfWrongTypes", Source::prefs, R"({"LANGUAGE":"de","SENS":"fast","changedFields":7,"LastSavedPlayerName":1e300})"},
    {"PrefsOfChangedFieldsThatDoNotExist", Source::prefs, R"({"changedFields":",,Balance,,Nothing,Equip,Equip,"})"},
};

class MutatedRecordsTest : public ScreensTest, public ::testing::WithParamInterface<Mutation> {};

// Whatever the damage, the game reaches the lobby, shows its screens, plays and saves.
TEST_P(MutatedRecordsTest, TheGameStartsAndPlaysOn) {
    const Mutation& m = GetParam();
    // The text is encoded as the game would do it, so the damage lies in the profile and not in
    // the wrapping of the file.
    if (m.source == Source::save) Files::Write(ProfileSaveFile::Path(), ProfileSaveFile::Encode(m.text));
    if (m.source == Source::prefs) {
        Files::Write(App::DataFolder() + "/prefs.json", m.text);
        // The engine has already started by now, so it is started again to take up the new
        // preferences.
        RestartEngine();
    }
    if (m.rejected) {
        // The planted balance carries version 500, so a player whose version stays below that
        // cannot have taken it.
        services.backend.Plant(Services::deviceId, PlayerData::BALANCE, fmt::format(R"({{"v":500,{}}})", m.text));
        services.backend.Plant(Services::deviceId, PlayerData::EQUIPMENT, fmt::format("{{{}}}", m.equipment));
        // A refused copy leaves a new player, who goes into the tutorial, so this waits for the
        // game state instead of going through the lobby as the other rows do.
        Scenes::Load(ScenesLoader::First);
        ASSERT_TRUE(RunUntil([] { return Core::UI && Core::UI->State() == UIState::Game; }));
        RunSeconds(5);
        EXPECT_LT(Core::Player->Version(), 500) << "the cloud copy is not taken";
        return;
    }
    // Rows that damage the save or the preferences come with a sound cloud record, so the damage
    // stays in one place.
    Start(m.source == Source::cloud ? m.text : R"("lv": 2)", m.equipment);
    for (const char* screen : {"btnChangeHero", "btnSpellbook", "btnShop", "btnTrophy", "btnQuests", "weaponItem"}) {
        Tap(screen);
        RunSeconds(0.5f);
        Back();
        RunSeconds(0.3f);
    }
    EnterBattle();
    RunSeconds(5);
    // Some rows plant amounts below zero, such as an sm of -1, and none of them may reach the
    // balance as they are.
    for (const int64_t amount : {Balance().SoftMoney, Balance().HardMoney, Balance().PortalCrystals, Balance().Key1, Balance().Key2}) EXPECT_GE(amount, 0);
    EXPECT_TRUE(Core::Player->WaitForLocalSave());
    // Damaged records may log errors on their way in. They are taken without being checked, since
    // the test only asks that the game goes on.
    TakeErrors();
}

// The row's name becomes part of the test's name, so each has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, MutatedRecordsTest, ::testing::ValuesIn(kMutations), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ferro
