/*
 * Checks input, stored preferences and file writing at the edge between the engine and the device.
 * Input is fed in between frames and read back through what each frame reports; preferences and
 * files are checked by restarting the engine or reading the disk directly.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/input/input.h"
#include "engine/os/files.h"
#include "engine/os/prefs_store.h"
#include "support/engine_test.h"

namespace ferro {
namespace {

using DeviceTest = EngineTest;

// Both taps and the key stroke are over before the first frame runs. Each tap is still spread over
// a Began and an Ended frame, the second waiting for the first as they share finger 0, and the key
// counts as held for one frame.
TEST_F(DeviceTest, QuickTapsAndKeyStrokesAreNeverLost) {
    for (const float x : {10.f, 20.f}) {
        InputFeed::Press(0, {x, 0});
        InputFeed::Lift(0);
    }
    InputFeed::HoldButtonKey("Fire1", true);
    InputFeed::HoldButtonKey("Fire1", false);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        for (const Touch& touch : Input::Touches())
            seen += std::string(EnumName(touch.phase)) + std::to_string(int(touch.position.x));
        seen += Input::ButtonHeld("Fire1") ? "+fire " : " ";
    }
    EXPECT_EQ(seen, "Began10+fire Ended10 Began20 Ended20  ");
}

TEST_F(DeviceTest, KeysHoldTheStickUntilTheAppPauses) {
    Input::SetStick(Input::Stick{{100, 100}, 50});
    InputFeed::HoldDirectionKeys({0, -1});
    InputFeed::Press(3, {900, 100});
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // Keys act as a touch on the stick: the centre (100, 100) plus direction (0, -1) times the
    // radius 50 gives (100, 50). It is listed after the real finger, though the keys were held
    // first.
    EXPECT_EQ(Input::Touches()[1].position, Vec2(100, 50));

    engine->SetPaused(true);
    engine->SetPaused(false);
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Canceled);
}

TEST_F(DeviceTest, PreferencesAreOnDiskByTheEndOfTheFrame) {
    PrefsStore::SetInt("count", 7);
    PrefsStore::SetFloat("share", 1);
    PrefsStore::SetString("name", "Zoë \"勇者\"");
    RunFrames();
    engine.reset();  // without an orderly quit
    engine = std::make_unique<Engine>(options);
    EXPECT_EQ(PrefsStore::GetInt("count"), 7);
    EXPECT_EQ(PrefsStore::GetFloat("share"), 1);
    EXPECT_EQ(PrefsStore::GetString("name"), "Zoë \"勇者\"");
    // A key that holds another type yields the fallback, not a conversion.
    EXPECT_EQ(PrefsStore::GetInt("name", -1), -1);
}

TEST_F(DeviceTest, DamagedPreferencesAreSetAside) {
    const std::string file = options.dataFolder + "/prefs.json";
    int number = 0;
    // The three cases are text cut short, a root that is not an object, and a value of a type that
    // cannot be stored. Each restart moves the bad file to the next free number, so earlier copies
    // survive.
    for (const char* damage : {R"({"count": 7)", "[1]", R"({"count": {}})"}) {
        Files::Write(file, damage);
        RestartEngine();
        EXPECT_FALSE(PrefsStore::HasKey("count"));
        EXPECT_EQ(Files::Read(file + ".damaged-" + std::to_string(++number)), damage);
    }
}

TEST_F(DeviceTest, AFailedWriteKeepsTheOldFile) {
    const std::string file = folder + "/precious";
    ASSERT_TRUE(Files::Write(file, "old"));
    // Writing goes through a temporary file beside the target. Linking that name to /dev/full,
    // where each write fails for lack of space, makes the write fail before the old file is
    // touched.
    std::filesystem::create_symlink("/dev/full", folder + "/.precious.tmp");
    EXPECT_FALSE(Files::Write(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("No space left")));
}

}  // namespace
}  // namespace ferro
