#include <set>

#include "engine/scene/scenes.h"
#include "game/match/battle_royale_ring.h"
#include "game/match/game_modes.h"
#include "game/match/spawn_points.h"
#include "support/battle_test.h"

namespace ferro {
namespace {

using SpawnPointsTest = BattleTest;

// The player stands at the sandbox's own point, the origin; a bot stands 2 m from the second point; the third is free
// but far out; the fourth is free of everyone but 8 m from the player. The ring starts 37.7 m wide.
TEST_F(SpawnPointsTest, AFighterEntersInsideTheRingClearOfOthersAndOfThePlayerWhenItCan) {
    EnterSandbox();
    AddDummy({20, 0, 0});
    Object& points = GameCore::Spawns->Obj();
    for (const Vec3 at : {Vec3(20, 0, 2), Vec3(30, 0, -30), Vec3(0, 0, 8)}) {
        Object::Create("point", &points).SetPosition(at);
    }
    BattleRoyaleRing& ring = *Scenes::Find<BattleRoyaleRing>();
    ring.Init();
    const struct {
        std::optional<Vec3> ringCentre;
        std::set<size_t> points;
    } cases[] = {
        {{}, {2}},                        // without a ring, the only point clear of both
        {Vec3(0, 0, 0), {0, 1, 3}},       // the clear one is outside: any point inside
        {Vec3(500, 0, 0), {0, 1, 2, 3}},  // all are outside: the point where the search began
    };
    for (const auto& c : cases) {
        GameCore::GameMode->ring = c.ringCentre ? &ring : nullptr;
        ring.randomCenter = c.ringCentre.value_or(kZero);
        std::set<size_t> indices;
        for (int draw = 0; draw < 60; ++draw) {
            const Object& point = GameCore::Spawns->GetRandomPoint();
            indices.insert(size_t(std::ranges::find(points.Children(), &point) - points.Children().begin()));
        }
        EXPECT_EQ(indices, c.points) << (c.ringCentre ? c.ringCentre->x : -1);
    }
}

}  // namespace
}  // namespace ferro
