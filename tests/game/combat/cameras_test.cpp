/*
 * Checks that the camera rig copies the player's position and that the camera's size eases at a
 * steady rate. Time is advanced by running frames, and results are read from the live camera
 * objects.
 */
#include "game/combat/view/cameras.h"
#include "engine/render/camera.h"
#include "support/battle_test.h"

namespace ferro {
namespace {

using CamerasTest = BattleTest;

TEST_F(CamerasTest, TheRigStandsOnThePlayerUntilTheyAreHidden) {
    EnterSandbox();
    const Object& rig = CharCamera::instance->Obj();
    Me().PlaceAt({6, 0, -3});
    RunFrames(1);
    EXPECT_EQ(rig.Position(), Me().Position()) << "exactly, with no easing";
    CharCamera::SetCharacter(nullptr);
    Me().PlaceAt({-8, 0, 5});
    RunFrames(5);
    EXPECT_EQ(rig.Position(), Vec3(6, 0, -3));
}

// A size difference of 1 takes 20 s to close, and the size stops where it was aimed.
TEST_F(CamerasTest, TheCameraEasesItsSizeTowardTheScale) {
    EnterSandbox();
    Camera& camera = *Camera::Main();
    const float normal = camera.size;
    // The size changes by 0.3 * normal for each unit of scale, so this scale asks for exactly 1
    // more.
    CharCamera::SetScale(1 + 1 / (0.3f * normal));
    RunSeconds(10);
    EXPECT_NEAR(camera.size, normal + 0.5f, 0.01f);
    RunSeconds(9.8f);
    // At 19.8 seconds the size is still short of its aim, and at 20.3 it must equal it without
    // overshooting.
    EXPECT_LT(camera.size, normal + 1);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(camera.size, normal + 1);
    CharCamera::SetScale(1);
    RunSeconds(20.5f);
    EXPECT_FLOAT_EQ(camera.size, normal);
}

}  // namespace
}  // namespace ferro
