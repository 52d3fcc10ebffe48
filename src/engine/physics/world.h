#pragma once

// Private to the physics module.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <bit>
#include <optional>
#include <variant>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/convex.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"

namespace ferro {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 ToVec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// What the simulation keeps for one collider. It lives as long as the collider, so that pooled objects come and go
// without allocating.
struct PhysicsProxy {
    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
    };

    explicit PhysicsProxy(Collider& collider) : collider(collider) {}

    bool Does(RigidBody::Motion wanted) const { return motion == wanted; }
    convex::Placed Placed() const { return {shape, solverBody->getWorldTransform()}; }
    // Moves the shape to `current`.
    void Place();
    // The space that the shape needs for a move from where it is, with `margin` all round.
    Bounds Reach(Vec3 move, float margin) const;

    Collider& collider;
    // Names one stay in the world, 0 outside it: a collider that is switched off and on makes new contacts.
    uint64_t visit = 0;
    int layer = 0;
    LayerMask meets = 0;

    RigidBody* body = nullptr;                // on the same object
    std::optional<RigidBody::Motion> motion;  // none while the collider merely follows its object

    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCylinderShape> shapeStorage;
    btConvexShape* shape = nullptr;
    Vec3 halfExtents = kZero;
    Vec3 offset = kZero;  // from the object's origin to the shape's centre
    Bounds bounds;
    std::optional<btRigidBody> solverBody;
    std::optional<btConeTwistConstraint> joint;
    PhysicsProxy* hangsFrom = nullptr;

    Pose previous, current;  // the object's, at the last two steps
    Pose shown;              // the local pose last given to the object: any other was set by the game
    Mat4 followed{0};
};

// Every live collider. Bullet's solver moves the tumbling bodies; walkers, flyers and queries use its convex geometry
// directly, and visit colliders in the order they arrived, which keeps a match repeatable.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    static void Shutdown();

    PhysicsWorld();

    void Add(PhysicsProxy& proxy);
    void Remove(PhysicsProxy& proxy);
    // Takes up a change of size or of motion, keeping the collider's contacts.
    void Reshape(Collider& collider);

    void Step();
    void Show(float fraction);

    template <class Visit>
    void ForSolids(const Bounds& area, LayerMask layers, Visit visit) const {
        for (; layers != 0; layers &= layers - 1) {
            for (PhysicsProxy* solid : solids[size_t(std::countr_zero(layers))]) {
                const Bounds& other = solid->bounds;
                if (other.min.x <= area.max.x && other.max.x >= area.min.x && other.min.z <= area.max.z &&
                    other.max.z >= area.min.z && other.min.y <= area.max.y && other.max.y >= area.min.y) {
                    visit(*solid);
                }
            }
        }
    }

private:
    // One end of a contact. It reads as empty once the collider has left the world, even if it is back.
    struct Party {
        Party(PhysicsProxy& proxy) : collider(&proxy.collider), visit(proxy.visit) {}
        Collider* Get() const { return collider && collider->proxy->visit == visit ? collider.Get() : nullptr; }

        Ref<Collider> collider;
        uint64_t visit;
    };

    // `first` is the trigger or the walker.
    struct Contact {
        std::pair<uint64_t, uint64_t> Key() const { return std::minmax(first.visit, second.visit); }

        Party first, second;
        Vec3 normal = kZero;
        float fraction = 0;  // of the step, at which a flyer arrived
        bool lasting = true;
    };

    // The solver needs only the pairs with a tumbling body in them.
    struct SolverPairs : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    // world.cpp
    void Enter(PhysicsProxy& proxy);
    void Leave(PhysicsProxy& proxy);
    static void BuildShape(PhysicsProxy& proxy);
    void AddToSolver(PhysicsProxy& proxy);
    void Connect(PhysicsProxy& proxy);
    void Disconnect(PhysicsProxy& proxy);
    void Place(PhysicsProxy& proxy);
    void FollowObject(PhysicsProxy& proxy);
    void TakeUpJump(PhysicsProxy& proxy);
    void Tumble();

    // walking.cpp
    void Walk(PhysicsProxy& walker);
    Vec3 StepOutOfOverlaps(PhysicsProxy& walker);

    // contacts.cpp
    void FindTouches(PhysicsProxy& walker);
    void FindOverlaps(PhysicsProxy& trigger);
    void ReportContacts();
    void ReportTouch(const Contact& contact);
    bool ReportEntry(Contact& contact);
    bool WasInContact(const Contact& contact) const;
    static void Tell(const Contact& contact, void (Component::*hook)(Collider&));

    SolverPairs solverPairs;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    bt32BitAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver constraintSolver;
    btDiscreteDynamicsWorld solver{&dispatcher, &broadphase, &constraintSolver, &configuration};

    std::array<std::vector<PhysicsProxy*>, 32> solids;  // by layer
    std::vector<PhysicsProxy*> triggers;
    std::vector<PhysicsProxy*> followers;
    std::vector<PhysicsProxy*> movers;  // parents before their children
    uint64_t lastVisit = 0;

    std::vector<Contact> contacts;      // of this step, in the order they are reported
    std::vector<Contact> lastContacts;  // of the step before, sorted by key
};

}  // namespace ferro
