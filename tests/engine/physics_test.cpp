/*
 * Runs small worlds of boxes, walkers and shots through the physics and navigation code and checks
 * contacts, final positions, casts and paths. The fixture's helpers build the objects, a Witness
 * added to one of them records what it is told, and the test then advances time and compares. Many
 * expected positions come from a face of a box less the radius of the body that meets it.
 */
#include "engine/physics/physics.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "support/engine_test.h"

namespace ferro {
namespace {

using ::testing::ElementsAre;

// Writes down its object's contacts.
struct Witness : Component {
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("touch " + collision.other.Obj().Name());
        normal = collision.normal;
    }
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Obj().Name());
        // The name is noted first because the hook may switch off or destroy the other object.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Obj().Name()); }

    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter;
    // Keeps only the latest contact's normal, which points from the other object towards this one.
    Vec3 normal = kZero;
    int stays = 0;
};

class PhysicsTest : public EngineTest {
protected:
    // The position is the centre and the scale is the full size, so a ground at y -1 with height 2
    // has its top at 0. The braces are doubled in the text because fmt reads single ones as places
    // to fill.
    static Object& Box(std::string_view name, Vec3 at, Vec3 size, float yaw = 0, std::string_view layer = "Obstacles") {
        Object& box = Build(fmt::format(R"({{"name": "{}", "layer": "{}", "Collider": {{}}}})", name, layer));
        box.SetPosition(at);
        box.SetRotation(AngleAxis(yaw, kUp));
        box.SetLocalScale(size);
        return box;
    }
    static Object& Wall(std::string_view name, float z) { return Box(name, {0, 1, z}, {40, 2, 0.05f}); }
    // The capsule's centre is 1 above the object, so a walker's position is at its feet. Its
    // radius is 0.5, which several expected distances below rely on.
    static RigidBody& Walker(Vec3 at) {
        Object& walker = Build(R"({"name": "walker", "layer": "Player", "RigidBody": {"motion": "walk"},
                                   "Collider": {"shape": "capsule", "center": [0, 1, 0]}})");
        walker.SetPosition(at);
        return *walker.Get<RigidBody>();
    }
    static RigidBody& Shot(Vec3 velocity) {
        RigidBody& shot =
            *Build(R"({"name": "shot", "layer": "Projectile", "at": [0, 1, 0], "RigidBody": {"motion": "fly"},
                                     "Collider": {"shape": "sphere", "radius": 0.1, "trigger": true}})")
                 .Get<RigidBody>();
        shot.velocity = velocity;
        return shot;
    }
};

// At 100 per second even 0.01 s covers 1, far more than a wall's 0.05, so the whole way has to be
// swept and not just the end points. The far wall is built first to show that the order comes from
// the path. The box named water is on a layer that shots do not meet, and so is never heard of.
TEST_F(PhysicsTest, AFastTriggerMeetsThinTargetsInOrder) {
    Wall("far", 3.4f);
    Wall("near", 2.7f);
    Box("water", {0, 1, 5}, kOne, 0, "PlayerObstacles");
    auto& witness = Shot({0, 0, 100}).Obj().Add<Witness>();
    RunSeconds(0.2f);
    EXPECT_THAT(witness.heard, ElementsAre("enter near", "enter far", "exit far", "exit near"));
}

TEST_F(PhysicsTest, AFlyerThatTurnsBackStaysOnItsSideOfTheWall) {
    Box("left", {-1, 1, 3}, {2, 2, 0.1f});
    Box("right", {1, 1, 3}, {2, 2, 0.1f});
    Wall("behind", 3.5f);
    RigidBody& shot = Shot({0, 0, 100});
    auto& witness = shot.Obj().Add<Witness>();
    witness.onEnter = [&](Collider&) {
        EXPECT_NEAR(shot.Obj().Position().z, 2.85f, 0.03f);
        shot.velocity = -shot.velocity;
    };
    RunSeconds(0.2f);
    EXPECT_THAT(witness.heard, ElementsAre("enter left", "exit left"));
    EXPECT_LT(shot.Obj().Position().z, 0);
}

TEST_F(PhysicsTest, ATriggerReportsAReusedColliderAfreshAndSurvivesHooksThatRemoveIt) {
    Object& zone = Build(R"({"name": "zone", "layer": "Zone", "Collider": {"size": 4, "trigger": true}})");
    Object& walker = Walker(kZero).Obj();
    auto& witness = walker.Add<Witness>();
    RunSeconds(0.11f);
    EXPECT_EQ(witness.stays, 4);
    zone.SetActive(false);
    zone.SetActive(true);
    RunSeconds(0.1f);
    walker.SetPosition({9, 0, 0});
    RunSeconds(0.1f);
    // Switching the zone off and on gives a second enter with no exit before it; only walking out
    // is reported as an exit.
    EXPECT_THAT(witness.heard, ElementsAre("enter zone", "enter zone", "exit zone"));

    // Destruction alone waits for the end of the frame, so switching off is what removes the zone
    // at once. The second walker, at 1.5, is inside the zone's half width of 2 and would otherwise
    // hear of it.
    witness.onEnter = [](Collider& other) { other.Obj().SetActive(false), other.Obj().Destroy(); };
    walker.SetPosition(kZero);
    auto& second = Walker({1.5f, 0, 0}).Obj().Add<Witness>();
    RunSeconds(0.1f);
    EXPECT_TRUE(second.heard.empty());
}

// The blocks' faces line up at z = 1.5 - 0.5 = 1, which stops the walker's centre at 0.5. The push
// into the wall must not slow the slide, and no seam may catch it: 4 per second for 3 seconds
// gives x = 12.
TEST_F(PhysicsTest, AWalkerSlidesAlongAWallOfBlocksAtFullSpeed) {
    for (int x = -2; x < 20; ++x) Box("block", {x, 1, 1.5f}, {1, 2, 1});
    RigidBody& walker = Walker(kZero);
    auto& witness = walker.Obj().Add<Witness>();
    walker.velocity = {4, 0, 4};
    RunSeconds(3);
    EXPECT_NEAR(walker.Obj().Position().x, 12, 0.3f);
    EXPECT_NEAR(walker.Obj().Position().z, 0.5f, 0.03f);
    EXPECT_LT(witness.normal.z, -0.9f);
}

TEST_F(PhysicsTest, ACrowdAtAnySpeedStaysInsideThinWalls) {
    // A triangle, for its sharp corners, 3 from the middle to each side.
    for (const float yaw : {0.f, 120.f, 240.f}) Box("side", AngleAxis(yaw, kUp) * Vec3(0, 1, 3), {14, 2, 0.05f}, yaw);
    std::vector<RigidBody*> crowd;
    // All six start on the same spot and have to be pushed apart; the last check expects nearly
    // two radii, 1, between the first two.
    for (int i = 0; i < 6; ++i) crowd.push_back(&Walker(kZero));
    for (int turn = 0; turn < 100; ++turn) {
        for (RigidBody* walker : crowd) {
            walker->velocity = AngleAxis(Random::Range(0.f, 360.f), kUp) * kForward * Random::Range(0.f, 80.f);
        }
        RunFrames(10);
        for (const RigidBody* walker : crowd) {
            for (const float yaw : {0.f, 120.f, 240.f}) {
                // The inner face is at 3 - 0.025 = 2.975, so a walker's centre can reach 2.475.
                // The limit of 2.5 leaves 0.025 for error.
                ASSERT_LT(glm::dot(walker->Obj().Position(), AngleAxis(yaw, kUp) * kForward), 2.5f);
            }
        }
    }
    EXPECT_GT(glm::distance(crowd[0]->Obj().Position(), crowd[1]->Obj().Position()), 0.98f);
}

TEST_F(PhysicsTest, BothWalkersHearOfABumpOnce) {
    RigidBody& mover = Walker(kZero);
    auto& first = mover.Obj().Add<Witness>();
    auto& second = Walker({0, 0, 2}).Obj().Add<Witness>();
    mover.velocity = {0, 0, 4};
    // The gap of 2 less two radii closes after 0.25 s. The remaining 0.35 s of pushing must not be
    // reported as further touches.
    RunSeconds(0.6f);
    EXPECT_THAT(first.heard, ElementsAre("touch walker"));
    EXPECT_THAT(second.heard, ElementsAre("touch walker"));
    EXPECT_GT(second.normal.z, 0.99f);
}

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyBetweenSteps) {
    RigidBody& walker = Walker(kZero);
    walker.velocity = {6, 0, 0};
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = walker.Obj().Position().x;
        RunFrames();
        // Showing the body only where the last step left it would make it stand still in some
        // frames and jump in others, so the shown position has to be blended between steps.
        EXPECT_NEAR(walker.Obj().Position().x - before, 6 * kFrame, 1e-4f);
    }
}

TEST_F(PhysicsTest, CastsAndOverlapsSeeTheSolidsOfTheirLayers) {
    Wall("far", 8);
    Wall("near", 5);
    Box("around", kUp, kOne);
    Box("slanted", {10, 1, 0}, {1, 2, 8}, 45);
    Walker({0, 0, 2});
    Walker({3, 0, 3});
    RunFrames(2);
    const LayerMask obstacles = Layers::Mask("Obstacles");

    // The ray starts inside the box "around", which must not count as a hit. The direction is not
    // of unit length, yet the range still counts in world units: the face at 5 - 0.025 = 4.975
    // lies within 20.
    const auto hit = Physics::Raycast(kUp, {0.3f, 0, 1}, 20, obstacles);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Obj().Name(), "near");
    EXPECT_NEAR(hit->point.z, 4.975f, 0.01f);
    EXPECT_EQ(hit->normal, -kForward);
    // 4.9 falls just short of the face at 4.975. The walker at z 2 stands in the way, but its
    // layer is not in the mask.
    EXPECT_FALSE(Physics::Raycast(kUp, kForward, 4.9f, obstacles));
    EXPECT_LT(Angle(Physics::Raycast(kUp, kRight, 20, obstacles).value().normal, Vec3(-1, 0, 1)), 0.5f);

    std::array<Collider*, 2> buffer;
    // The walkers are 2 and about 4.24 away; less the radius of 0.5 that is 1.5 and 3.74, so 3.6
    // reaches only the first. With radius 9 more than two solids are in reach and the buffer's
    // size limits the result.
    EXPECT_EQ(Physics::OverlapSphere(kUp, 3.6f, Layers::Mask("Player"), buffer).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere(kUp, 9, kAllLayers, buffer).size(), 2u);
}

TEST_F(PhysicsTest, ARagdollFliesLandsAndHoldsTogetherTheSameWayEveryTime) {
    const auto tumble = [this] {
        RestartEngine();
        Box("ground", {0, -1, 0}, {60, 2, 60}, 0, "Ground");
        Object& trunk =
            Build(R"({"layer": "Debris", "at": [0, 1, 0], "Collider": {"size": 0.5}, "RigidBody": {"mass": 2},
            "children": [{"at": [0.4, 0, 0], "RigidBody": {}, "Joint": {},
                          "Collider": {"shape": "capsule", "radius": 0.1, "height": 0.6, "center": [0, -0.3, 0]}}]})");
        trunk.Get<RigidBody>()->AddForce({0, 600, 600});
        // The force counts for 0.02 s: 600 * 0.02 / 2 = 6, and the velocity changes at once.
        EXPECT_EQ(trunk.Get<RigidBody>()->velocity, Vec3(0, 6, 6));
        RunSeconds(4);
        EXPECT_NEAR(trunk.Position().y, 0.3f, 0.15f);
        EXPECT_GT(trunk.Position().z, 3);
        EXPECT_LT(glm::distance(trunk.Child(0).LocalPosition(), Vec3(0.4f, 0, 0)), 0.05f);
        return trunk.Position();
    };
    // The comparison is exact, so nothing left over from the first run may influence the second.
    EXPECT_EQ(tumble(), tumble());
}

TEST_F(PhysicsTest, APathLeadsRoundAWallAndNeverIntoAClosedPocket) {
    Build(R"({"NavSurface": {"floors": ["Ground"], "obstacles": ["Obstacles"]}})");
    Box("ground", {0, -1, 0}, {30, 2, 30}, 0, "Ground");
    Box("wall", kUp, {10, 2, 0.05f});
    // The fence is wider than the ground, so it cuts off the strip from z 10 to 15. There is floor
    // there, but it must not become part of the mesh.
    Wall("fence", 10);
    const NavMesh& mesh = NavSurface::Mesh();

    EXPECT_EQ(mesh.Sample({3, 0, -4}, 0), Vec3(3, 0, -4));
    EXPECT_FALSE(mesh.Sample({0, 0, 0.1f}, 0.3f));
    EXPECT_NEAR(std::abs(mesh.Sample({0, 0, 0.1f}, 1.2f).value().z), 0.75f, 0.25f);
    EXPECT_FALSE(mesh.Sample({0, 0, 13}, 1));

    std::array<Vec3, 16> corners;
    EXPECT_EQ(mesh.FindPath(kZero, {0, 0, 13}, corners), 0);
    const int count = mesh.FindPath({1, 0, -3}, {1, 0, 3}, corners);
    // The wall blocks the straight way, so there is at least one bend between start and end.
    ASSERT_GE(count, 3);
    RigidBody& walker = Walker(corners[0]);
    auto& witness = walker.Obj().Add<Witness>();
    for (const Vec3& corner : std::span(corners).first(size_t(count))) {
        EXPECT_TRUE(RunUntil(
            [&] {
                // The condition also steers: it aims the walker at the corner again each time it
                // is asked. Hearing no contact at the end shows that the path keeps more than the
                // body's radius from the wall.
                walker.velocity = Normalized(corner - walker.Obj().Position()) * 3.f;
                return glm::distance(corner, walker.Obj().Position()) < 0.1f;
            },
            3));
    }
    EXPECT_EQ(corners[size_t(count - 1)], Vec3(1, 0, 3));
    EXPECT_TRUE(witness.heard.empty());
}

}  // namespace
}  // namespace ferro
