/*
 * Drives the core frame by frame and checks its shared services: delayed actions, the second tick,
 * object pools, language choice and text lookup. Times are checked as frame counts at 60 frames a
 * second. Error messages are collected with TakeErrors and compared in full or in part. The
 * Helpers tests at the end need no running core.
 */
#include <gmock/gmock.h>

#include "engine/os/prefs_store.h"
#include "engine/scene/scenes.h"
#include "game/core/pools.h"
#include "game/core/time_manager.h"
#include "game/core/utils.h"
#include "support/core_test.h"

namespace ferro {
namespace {

using ::testing::ElementsAre;
using HubTest = CoreTest;

TEST_F(HubTest, DelayedActionsKeepTheirFrames) {
    std::string order;
    // A wait of zero frames runs inside the call itself, whereas a negative time still waits for
    // the next frame.
    Core::WaitFrameBefore(0, [&] { order += "now "; });
    Core::WaitFrameBefore(2, [&] { order += "second "; });
    Core::WaitBefore(-1, [&] { order += "next "; });
    Core::WaitBefore(0.5f, [&] { order += "half "; });
    // The comma appends the word and then returns false, which ends the repetition after one
    // round.
    Core::Iterate([&] { return order += "once ", false; });
    EXPECT_EQ(order, "now ");
    RunFrames(1);
    EXPECT_EQ(order, "now next once ");
    RunFrames(1);
    EXPECT_EQ(order, "now next once second ") << "on the second frame";
    RunFrames(27);
    EXPECT_EQ(order, "now next once second ");
    // Half a second is 30 frames: 29 have passed without effect, and the 30th runs the action.
    RunFrames(1);
    EXPECT_EQ(order, "now next once second half ");
}

TEST_F(HubTest, SecondTicksEverySixtyFrames) {
    int seconds = 0;
    GlobalEvents::onSecond.Subscribe(Core::Instance.Get(), [&] { ++seconds; });
    RunFrames(179);
    EXPECT_EQ(seconds, 2);
    RunFrames(1);
    EXPECT_EQ(seconds, 3);
}

TEST_F(HubTest, PoolsReuseGrowAndTakeCopiesBack) {
    WriteAsset("Templates/Puff.json", R"({"ReturnToPool": {"delay": 1}})");
    // The pool starts empty, so both copies below have to be made on demand.
    Core::CreatePool("Puff", 0);
    Object* first = Core::GetFromPool("Puff");
    Object* second = Core::GetFromPool("Puff");
    EXPECT_NE(first, second);
    RunSeconds(0.9f);
    // The first copy goes back at 0.9 seconds and is taken out again. At 1.1 seconds the second
    // has passed its one-second delay, while the first has counted only 0.2.
    Core::ReturnToPool(*first);
    EXPECT_EQ(Core::GetFromPool("Puff"), first);
    RunSeconds(0.2f);
    EXPECT_TRUE(first->ActiveSelf()) << "taken again, it counts from zero";
    EXPECT_FALSE(second->ActiveSelf());

    EXPECT_EQ(Core::GetFromPool("Smoke"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("there is no pool with the name Smoke"));
}

TEST_F(HubTest, CopiesLostWithASceneDoNotMakeThePoolGrow) {
    WriteAsset("Templates/Puff.json", "{}");
    WriteAsset("Scenes/Empty.json", "{}");
    Core::CreatePool("Puff", 3);
    for (int match = 0; match < 5; ++match) {
        // Two copies are taken and never returned, so five matches lose ten from a pool of three.
        // The size must still be 3 at the end.
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(Core::GetFromPool("Puff")->ActiveInHierarchy());
        Scenes::Load("Empty");
        RunFrames();
    }
    EXPECT_EQ(Scenes::Find<PoolController>()->objectsNumber, 3);
}

TEST_F(HubTest, LanguageFollowsTheSystemOnlyOnce) {
    const std::pair<const char*, Localization::PseudoLanguage> cases[] = {{"zh_TW", Localization::ChineseT},
                                                                          {"zh_CN", Localization::ChineseS},
                                                                          {"ms_MY", Localization::English},
                                                                          {"kok_IN", Localization::English},
                                                                          {"es", Localization::SpanishUA}};
    for (const auto& [locale, language] : cases) {
        // With the stored choice gone, the next start has to go by the system's locale.
        PrefsStore::DeleteKey(LocalSettings::VALUE_LANGUAGE);
        options.locale = locale;
        RestartEngine();
        CreateCore();
        EXPECT_EQ(Core::Localization->currentLang, language) << locale;
    }
    // The key is kept this time, so the Spanish stored by the last case wins over the German
    // system. Reordering the cases would change this result.
    options.locale = "de_DE";
    RestartEngine();
    CreateCore();
    EXPECT_EQ(Core::Localization->currentLang, Localization::SpanishUA);
}

TEST_F(HubTest, TableLinesBecomeTexts) {
    WriteAsset(Localization::kTableFile,
               "header\nhi\ta<newline>b<newline>\t{1} {0}\r\n\nhi\tlate\tlate\nshort\tonly\n");
    Core::Localization->Init();
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("line 4 repeats the key hi")));
    // An argument that looks like a placeholder is inserted as plain text and not replaced again.
    EXPECT_EQ(Localization::Format("hi", "{1}", 2), "2 {1}");
    EXPECT_EQ(Localization::Get("short"), "short");
    EXPECT_THAT(TakeErrors(), ElementsAre("Get key 1short", "Localization.Get: not found value for key=short"));
    Core::Localization->SetLanguage(Localization::Russian);
    EXPECT_EQ(Localization::Get("hi"), "a\nb\n");
}

TEST(Helpers, NumbersAndDays) {
    // Grouping begins at 1000. Negative numbers and the very large last one are left without
    // spaces.
    const std::pair<int64_t, const char*> spaced[] = {{0, "0"},         {999, "999"},
                                                      {1000, "1 000"},  {1234567, "1 234 567"},
                                                      {-5000, "-5000"}, {1'000'000'000'000'000, "1000000000000000"}};
    for (const auto& [number, text] : spaced) EXPECT_EQ(Utils::NumberWithSpacec(number), text);
    EXPECT_EQ(StringsCache::GetNumberWithZero(-3), "-03");
    EXPECT_EQ(TimeManager::GetDayId(*DateTime::Parse("2024-02-10T23:59:59Z")), 2024241);
    // Ticks are units of 100 nanoseconds counted from the start of year 1.
    EXPECT_EQ(DateTime::Parse("2000-01-01T00:00:00Z")->ticks, 630822816000000000);
}

TEST(Helpers, WeightedChoiceFollowsTheWeights) {
    struct Ticket final : IWeighted {
        Ticket(int weight) : weight(weight) {}
        int GetWeight() const override { return weight; }
        int weight;
    };
    const std::vector<Ticket> tickets{0, 3, 0, 1}, blanks{0, 0}, none;
    int drawn[4] = {};
    Random::Seed(1);
    // Subtracting pointers gives the index, so Choose must return an element of the list it was
    // given and not a copy.
    for (int i = 0; i < 4000; ++i) ++drawn[WeightedRandomization::Choose(tickets) - tickets.data()];
    EXPECT_EQ(drawn[0] + drawn[2], 0);
    // Weight 3 of 4 in total means 3000 of 4000 draws. The fixed seed makes the result repeatable.
    EXPECT_NEAR(drawn[1], 3000, 150);
    // When all weights are zero the first entry is returned; only an empty list gives null.
    EXPECT_EQ(WeightedRandomization::Choose(blanks), &blanks[0]);
    EXPECT_EQ(WeightedRandomization::Choose(none), nullptr);
}

}  // namespace
}  // namespace ferro
