// A battle scene must hold everything that a match needs, where the fighters can reach it.
#include <set>

#include "check_assets/checks.h"
#include "engine/base/log.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/blueprint.h"
#include "game/bots/bots_manager.h"
#include "game/combat/hazards/trap.h"
#include "game/combat/pickups/bonuses_spawner.h"
#include "game/combat/pickups/power_up.h"
#include "game/combat/view/cameras.h"
#include "game/combat/view/view_effects.h"
#include "game/core/core.h"
#include "game/core/scenes_loader.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/match/battle_royale_ring.h"
#include "game/match/game_core.h"
#include "game/match/game_states.h"
#include "game/match/island.h"
#include "game/match/spawn_points.h"

namespace ferro {
namespace {

constexpr float kOnMesh = 0.05f;
// Measured from the trap's position. A point at exactly this distance still counts as in the trap.
constexpr float kClearOfTraps = 1.7f;
constexpr size_t kTutorialFighters = 3;

bool HasTag(const Object& object, std::string_view tag) {
    return object.Tag() == tag ||
           std::ranges::any_of(object.Children(), [&](const Object* child) { return HasTag(*child, tag); });
}

// Checks one built scene. Problems are logged and the check goes on, so one run reports as many as
// it can. The scene is held by reference, so the object must not outlive the Inspect callback that
// hands the scene over.
class BattleSceneCheck {
public:
    BattleSceneCheck(std::string name, const Object& scene) : name(std::move(name)), scene(scene) {}

    void Run() {
        // This has to pass first: the code below uses what GetInChildren returns for these types
        // without testing for null.
        if (!HasOneOfEach<GameCore, GameStates, BotsManager, BonusesSpawner, SpawnPoints, WayPoints, BloodEffect,
                          CharCamera, BattleRoyaleRing, PlayerTeleportPoint, NextArenaTeleport, NavSurface>()) {
            return;
        }
        Expect(HasTag(scene, "ForwardDirection"), "there is no object tagged ForwardDirection");
        // Each world dresses the island its own way, but it is walked the same in all of them.
        const Object* land = scene.GetInChildren<PlayerTeleportPoint>()->Obj().Find("isle/land");
        // A missing isle/land gives this same message, not just a collider on it.
        Expect(land && !land->GetInChildren<Collider>(), "the island's land may hold scenery only, no collider");
        // ExpectSafe looks points up in this mesh, so it must be built before the first of those
        // calls.
        mesh = scene.GetInChildren<NavSurface>()->Build(scene.Children());

        const SpawnPoints& spawns = *scene.GetInChildren<SpawnPoints>();
        for (const Object* point : spawns.Obj().Children()) ExpectSafe("spawn point", *point);
        for (const Object* point : spawns.TutorialPoints()) ExpectSafe("tutorial point", *point);
        const auto& centres = scene.GetInChildren<BattleRoyaleRing>()->spawnPoints;
        for (const Object* centre : centres) ExpectSafe("ring centre", *centre);
        const auto stands = scene.GetAllInChildren<PowerUp>();
        for (const PowerUp* stand : stands) ExpectSafe("power-up stand", stand->Obj());

        const int bonusPoints = scene.GetInChildren<BonusesSpawner>()->MaxBonuses;
        if (name == ScenesLoader::TutorialScene) {
            Expect(spawns.TutorialPoints().size() >= kTutorialFighters, "the player and two bots need tutorial points");
            Expect(bonusPoints == 0, "bonus points would bring a level-up before its step");
            Expect(!scene.GetInChildren<Trap>(), "nothing in the tutorial may kill");
        } else {
            // Strictly more, because the player needs a point besides the bots: 9 bots take at
            // least 10 points.
            Expect(int(spawns.Obj().Children().size()) > Core::GameSettings->Bots.BotsNumber,
                   "there are fewer spawn points than fighters");
            Expect(!centres.empty(), "the ring has no centre");
            Expect(!stands.empty() && bonusPoints > 0, "an arena needs power-up stands and bonus points");
        }
    }

private:
    // Hands the condition back, so that a caller can stop where going on makes no sense.
    bool Expect(bool holds, std::string_view problem) const {
        if (!holds) Log::Error("Scenes/{}.json: {}", name, problem);
        return holds;
    }

    template <class... T>
    bool HasOneOfEach() const {
        // The fold uses & and not &&, so the count is checked for each type and one run names all
        // that are missing or doubled. With && the first failure would hide the rest.
        return (Expect(scene.GetAllInChildren<T>().size() == 1, fmt::format("there must be one {}", TypeName<T>())) &
                ...);
    }

    // The mesh is all of one piece, so whatever is on it can be reached.
    void ExpectSafe(std::string_view kind, const Object& object) const {
        const Vec3 at = object.Position();
        const std::string what = fmt::format("the {} at {}, {}", kind, at.x, at.z);
        // The mesh lookup yields an empty result when it finds nothing within the tolerance.
        Expect(mesh.Sample(at, kOnMesh).has_value(), what + " is not on the navigation mesh");
        for (const Trap* trap : scene.GetAllInChildren<Trap>()) {
            // The distance is taken in three dimensions, so a difference in height counts as well.
            Expect(glm::distance(trap->Obj().Position(), at) > kClearOfTraps, what + " is in a trap");
        }
    }

    std::string name;
    const Object& scene;
    NavMesh mesh;
};

void CheckBattleScenes() {
    Core::LoadDesignAssets();
    // A set, because arenas can share a scene and each scene needs checking once.
    std::set<std::string> names(ScenesLoader::GameLevels.begin(), ScenesLoader::GameLevels.end());
    names.emplace(ScenesLoader::TutorialScene);
    for (const ArenaData* arena : Core::GameData->Worlds.AllArenas()) names.insert(arena->sceneName);
    for (const std::string& name : names) {
        // A scene is an item of its own, so one that throws while loading does not keep the others
        // from being checked.
        CheckItem([&] {
            Blueprint::Load("Scenes/" + name)->Inspect([&](Object& scene) { BattleSceneCheck(name, scene).Run(); });
        });
    }
}

// The value is not used; setting it up is what registers the check before main goes through the
// list.
const bool kRegistered = RegisterCheck(CheckBattleScenes);

}  // namespace
}  // namespace ferro
