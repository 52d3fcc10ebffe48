/*
 * Checks curves, clips, layered animators, particles and trails by building small objects from
 * JSON, advancing the engine by a known number of frames or seconds, and comparing positions,
 * events and counts. State carries over within a test, so a value read late depends on each
 * earlier step. The expected numbers follow from the JSON beside them, and the two have to change
 * together.
 */
#include <gmock/gmock.h>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/line.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace ferro {
namespace {

using AnimationTest = EngineTest;

struct Listener : Component {
    void OnAnimationEvent(std::string_view name) override { heard += name; }
    std::string heard;
};

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const auto curve = ReadAs<Curve>(Json::Parse(R"({"0": 0, "0.1": 9, "1": 10, "2": 4})", "test"));
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 9);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 4);
    // The curve climbs 9 in the first 0.1 and only 1 in the next 0.9. A smooth curve that carried
    // the steep slope on through the key would rise above 10.
    for (float time = 0; time < 2; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 10);
    EXPECT_THROW(ReadAs<Curve>(Json::Parse(R"({"1": 0, "0.5": 1})", "test")), AssetError);
}

TEST_F(AnimationTest, ClipMovesFromTheRestPoseAndFiresEachEventOncePerLoop) {
    Object& object =
        Build(R"({"children": [{"name": "arm", "at": [1, 0, 0]}], "Animation": {"play": "Wave", "clips": {"Wave": {
        "loop": true, "events": [[0, "a"], [0.5, "b"]], "tracks": {"arm.at": {"0": [0, 0, 0], "1": [0, 2, 0], "ease": "linear"}}}}}})");
    const Listener& listener = object.Add<Listener>();
    // Nine quarters make 2.25 s: "a" falls due at 0, 1 and 2, "b" at 0.5 and 1.5. The clip is then
    // 0.25 into its third loop, where the track adds 2 * 0.25 = 0.5 to y and leaves the resting x
    // of 1 alone.
    for (int i = 0; i < 9; ++i) engine->Frame(0.25f);
    EXPECT_EQ(listener.heard, "ababa");
    EXPECT_EQ(object.Child(0).LocalPosition(), Vec3(1, 0.5f, 0));
}

TEST_F(AnimationTest, AnimatorLaysATriggeredClipOverTheRunningOne) {
    Object& hero = Build(R"({"children": [{"name": "leg"}, {"name": "arm"}], "Animator": {
        "parameters": {"Run": false, "Throw": "trigger"},
        "layers": [
          {"states": {"Idle": {}, "Run": {"clip": {"loop": true, "length": 1, "tracks": {"leg.at": [1], "arm.at": [1]}}}},
           "transitions": [{"to": "Run", "when": "Run"}, {"to": "Idle", "when": "!Run"}]},
          {"states": {"None": {}, "Throw": {"clip": {"length": 0.5, "tracks": {"arm.at": [5]}}}},
           "transitions": [{"to": "Throw", "when": "Throw"}, {"from": "Throw", "to": "None", "atEnd": true}]}]}})");
    Animator& animator = *hero.Get<Animator>();
    const auto limbs = [&] { return Vec2(hero.Child(0).LocalPosition().x, hero.Child(1).LocalPosition().x); };

    animator.SetBool("Run", true);
    RunFrames(3);
    EXPECT_NEAR(limbs().x, 0.5f, 0.01f) << "half way through the fade";
    animator.SetTrigger("Throw");
    RunSeconds(0.3f);
    // The arm reads 5 and not 1 + 5, because the upper layer replaces what the lower one sets. The
    // leg has no track in the thrown clip and keeps the 1 of the run.
    EXPECT_EQ(limbs(), Vec2(1, 5));
    RunSeconds(0.5f);
    EXPECT_EQ(limbs(), Vec2(1, 1)) << "the trigger was used up";
    animator.WriteDefaultValues();
    RunFrames();
    EXPECT_EQ(limbs(), Vec2(0, 0));
}

TEST_F(AnimationTest, ReusedEffectsStartClean) {
    Object& effect = Build(R"({"ParticleSystem": {"burst": 5, "perMetre": 2, "life": 9}, "Trail": {"time": 9}})");
    const ParticleSystem& particles = *effect.Get<ParticleSystem>();
    RunFrames();
    effect.SetPosition({3, 0, 0});
    RunFrames();
    // The burst of 5 plus 3 metres at 2 per metre makes 11. A life of 9 seconds keeps any from
    // expiring before the count.
    EXPECT_EQ(particles.ParticleCount(), 11u);

    effect.SetActive(false);
    effect.SetActive(true);
    // The move comes after switching on again, so the starting point has to be taken in the next
    // frame. Taking it earlier would strew 6 particles over the 3 metres back.
    effect.SetPosition({0, 0, 0});
    RunFrames();
    EXPECT_EQ(particles.ParticleCount(), 5u) << "nothing is strewn between the old place and the new";
    EXPECT_THAT(effect.Get<Trail>()->points, ::testing::ElementsAre(kZero));
}

// Below a teleported object too, and over less than the emitter would take for a jump by itself.
TEST_F(AnimationTest, ATeleportLeavesNoTraceOfTheWayAndAMoveDoes) {
    Object& carrier = Build(R"({"children": [{"ParticleSystem": {"perMetre": 2, "life": 9}, "Trail": {"time": 9}}]})");
    const ParticleSystem& particles = *carrier.Child(0).Get<ParticleSystem>();
    const Trail& trail = *carrier.Child(0).Get<Trail>();
    RunFrames();
    carrier.SetPosition({3, 0, 0});
    RunFrames();
    EXPECT_EQ(particles.ParticleCount(), 6u);
    EXPECT_EQ(trail.points.size(), 2u);

    // The jump from (3, 0, 0) is about 3.6 long and would be worth 7 particles if it counted as
    // travel.
    carrier.Teleport({0, 0, 2});
    RunFrames();
    EXPECT_EQ(particles.ParticleCount(), 6u);
    EXPECT_THAT(trail.points, ::testing::ElementsAre(Vec3(0, 0, 2)));
    // One metre of ordinary movement adds 2 particles again, and the trail lists its newest point
    // first.
    carrier.SetPosition({0, 0, 3});
    RunFrames();
    EXPECT_EQ(particles.ParticleCount(), 8u);
    EXPECT_THAT(trail.points, ::testing::ElementsAre(Vec3(0, 0, 3), Vec3(0, 0, 2)));
}

}  // namespace
}  // namespace ferro
