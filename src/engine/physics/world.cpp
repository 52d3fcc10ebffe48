/*
 * Keeps the proxies of live colliders in step with their objects and moves those that have a
 * motion. A step takes in what the game has moved, moves walkers and flyers, lets the solver move
 * the tumbling bodies, writes the poses to the objects and only then looks for contacts. Between
 * steps, Show places objects between the last two poses. It notes what it wrote in `shown`, so
 * that a later difference can be read as a jump made by the game.
 */
#include "engine/physics/world.h"

#include "engine/base/log.h"
#include "engine/scene/clock.h"

namespace ferro {
namespace {

using Motion = RigidBody::Motion;

constexpr float kGravity = 9.81f;
constexpr float kFriction = 0.9f;
constexpr float kWorldRadius = 2000;
// The broadphase sets its handles aside once, at construction, so AddToSolver stops before this
// count is passed.
constexpr int kMaxSolids = 8192;
constexpr float kSizeTolerance = 0.001f;

std::unique_ptr<PhysicsWorld> instance;

int Depth(const PhysicsProxy* proxy) {
    int depth = 0;
    for (const Object* above = proxy->collider.Obj().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

void PhysicsProxy::Place() {
    // The solver's body sits at the centre of the shape, so the offset turns with the object.
    // Tumble takes it off again when it reads the result.
    const btTransform pose(ToBullet(current.rotation), ToBullet(current.position + current.rotation * offset));
    solverBody->setCenterOfMassTransform(pose);
    btVector3 low, high;
    shape->getAabb(pose, low, high);
    bounds = {ToVec(low), ToVec(high)};
}

Bounds PhysicsProxy::Reach(Vec3 move, float margin) const {
    // A move of (3, 0, -2) raises max.x by 3 and lowers min.z by 2, so the box covers the start,
    // the end and the way between.
    return {bounds.min + glm::min(move, kZero) - margin, bounds.max + glm::max(move, kZero) + margin};
}

bool PhysicsWorld::SolverPairs::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto tumbles = [](const btBroadphaseProxy* proxy) {
        return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    // Bullet treats a body of mass 0 as static, and BuildShape gives a mass only to tumbling ones,
    // so two walkers never make a pair here.
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && (tumbles(a) || tumbles(b));
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!instance) instance = std::make_unique<PhysicsWorld>();
    return *instance;
}

// A later Get starts a new, empty world.
void PhysicsWorld::Shutdown() {
    instance.reset();
}

// Not the tree broadphase: that one orders its nodes by address, so two runs of a match could differ.
PhysicsWorld::PhysicsWorld()
    : broadphase(ToBullet(Vec3(-kWorldRadius)), ToBullet(Vec3(kWorldRadius)), kMaxSolids + 1, nullptr, true) {
    solver.getPairCache()->setOverlapFilterCallback(&solverPairs);
    // The solver now refreshes the boxes of active bodies alone, which is why Place has to update
    // those of the static ones it moves.
    solver.setForceUpdateAllAabbs(false);
}

void PhysicsWorld::Add(PhysicsProxy& proxy) {
    proxy.visit = ++lastVisit;
    proxy.layer = proxy.collider.Obj().Layer();
    proxy.meets = Layers::CollidesWith(proxy.layer);
    proxy.body = proxy.collider.Obj().Get<RigidBody>();
    (proxy.collider.trigger ? triggers : solids[size_t(proxy.layer)]).push_back(&proxy);
    Enter(proxy);
}

void PhysicsWorld::Remove(PhysicsProxy& proxy) {
    Leave(proxy);
    // The layer is the one noted by Add, so the proxy is found even if its object has changed
    // layers since.
    std::erase(proxy.collider.trigger ? triggers : solids[size_t(proxy.layer)], &proxy);
    // Contacts that still name this stay now read as empty, and Connect no longer hangs anything
    // from it.
    proxy.visit = 0;
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (!collider.IsLive()) return;
    // Leave goes by the motion that the last Enter noted, so the body's own flag may already have
    // changed. `visit` stays as it is, which keeps the contacts.
    Leave(*collider.proxy);
    Enter(*collider.proxy);
}

void PhysicsWorld::Enter(PhysicsProxy& proxy) {
    const Object& object = proxy.collider.Obj();
    proxy.motion = proxy.body && !proxy.body->kinematic ? std::optional(proxy.body->motion) : std::nullopt;
    proxy.previous = proxy.current = {object.Position(), object.Rotation()};
    proxy.shown = {object.LocalPosition(), object.LocalRotation()};
    proxy.followed = object.WorldMatrix();
    BuildShape(proxy);
    proxy.Place();
    // A trigger has a solver body too, to hold its pose, but it is not handed to the solver.
    if (!proxy.collider.trigger) AddToSolver(proxy);

    if (proxy.motion) {
        // Show sets world positions in this order, and a parent placed after its child would drag
        // the child along. Equal depths keep their order of arrival: among depths 0, 1, 1, 2, a
        // new 1 goes in before the 2.
        movers.insert(std::ranges::upper_bound(movers, Depth(&proxy), {}, Depth), &proxy);
    } else {
        followers.push_back(&proxy);
    }
}

void PhysicsWorld::Leave(PhysicsProxy& proxy) {
    // A constraint refers to both of its bodies, so the proxy's own joint and those hanging from
    // it must go before the body is removed or rebuilt. Tumble connects them again when it can.
    if (proxy.Does(Motion::tumble)) {
        for (PhysicsProxy* mover : movers) {
            if (mover == &proxy || mover->hangsFrom == &proxy) Disconnect(*mover);
        }
    }
    if (!proxy.collider.trigger) solver.removeCollisionObject(&*proxy.solverBody);
    std::erase(proxy.motion ? movers : followers, &proxy);
}

void PhysicsWorld::BuildShape(PhysicsProxy& proxy) {
    const Collider& collider = proxy.collider;
    const Vec3 half = proxy.halfExtents = collider.HalfExtents();
    auto& storage = proxy.shapeStorage;
    switch (collider.shape) {
        case Collider::Shape::box: proxy.shape = &storage.emplace<btBoxShape>(ToBullet(half)); break;
        case Collider::Shape::sphere: proxy.shape = &storage.emplace<btSphereShape>(half.x); break;
        case Collider::Shape::cylinder: proxy.shape = &storage.emplace<btCylinderShape>(ToBullet(half)); break;
        case Collider::Shape::capsule:
            // Bullet's height runs between the centres of the two round ends: half extents of 0.3
            // and 0.9 give a radius of 0.3 and a height of 1.2, or 1.8 in all.
            proxy.shape = &storage.emplace<btCapsuleShape>(half.x, 2 * (half.y - half.x));
            break;
    }
    proxy.offset = collider.center * collider.Obj().Scale();

    const float mass = proxy.Does(Motion::tumble) ? proxy.body->mass : 0;
    btVector3 inertia(0, 0, 0);
    // An inertia left at zero means to Bullet that no torque can turn the body, which keeps an
    // upright one from tipping.
    if (mass > 0 && !proxy.body->upright) proxy.shape->calculateLocalInertia(mass, inertia);
    // This destroys any earlier body, so that one must have left the solver already. Friction,
    // damping and the like start afresh and are set in AddToSolver.
    proxy.solverBody.emplace(mass, nullptr, proxy.shape, inertia);
}

void PhysicsWorld::AddToSolver(PhysicsProxy& proxy) {
    if (solver.getNumCollisionObjects() >= kMaxSolids) Panic("too many colliders");
    btRigidBody& solverBody = *proxy.solverBody;
    solverBody.setFriction(kFriction);
    solver.addRigidBody(&solverBody, 1 << proxy.layer, int(proxy.meets));
    if (!proxy.Does(Motion::tumble)) {
        // Bullet multiplies the two restitutions, so a bounce of 0.5 against this 1 stays 0.5.
        solverBody.setRestitution(1);  // leaves it to the tumbling body
        return;
    }
    const RigidBody& body = *proxy.body;
    solverBody.setRestitution(body.bounce);
    solverBody.setDamping(body.drag, body.angularDrag);
    // Must follow addRigidBody, which gives the body the world's own gravity.
    solverBody.setGravity({0, -kGravity * body.gravity, 0});
    // A sleeping body would not be woken by the velocities that Tumble sets, so none may fall
    // asleep.
    solverBody.setActivationState(DISABLE_DEACTIVATION);
}

// Joints are made at the first step, when the whole ragdoll has been switched on.
void PhysicsWorld::Connect(PhysicsProxy& proxy) {
    const Object& object = proxy.collider.Obj();
    const Joint* joint = object.Get<Joint>();
    if (!joint) return;
    PhysicsProxy* above = object.Parent()->GetInParents<RigidBody>()->Obj().Get<Collider>()->proxy.get();
    // The body above may be switched off, kinematic or not tumbling. No joint is made then, and
    // Tumble tries again at the next step.
    if (!above || above->visit == 0 || !above->Does(Motion::tumble)) return;

    // The constraint twists about its x axis.
    const btTransform anchor(ToBullet(proxy.current.rotation * AngleAxis(90, kForward)),
                             ToBullet(proxy.current.position));
    btRigidBody &upper = *above->solverBody, &lower = *proxy.solverBody;
    // Both frames describe the same anchor, so the limits count from the pose that the two bodies
    // have at this moment.
    proxy.joint.emplace(upper, lower, upper.getWorldTransform().inverseTimes(anchor),
                        lower.getWorldTransform().inverseTimes(anchor));
    proxy.joint->setLimit(joint->swing * kDegToRad, joint->swing * kDegToRad, joint->twist * kDegToRad);
    proxy.hangsFrom = above;
    // The flag stops the two linked bodies from colliding with each other.
    solver.addConstraint(&*proxy.joint, true);
}

void PhysicsWorld::Disconnect(PhysicsProxy& proxy) {
    if (!proxy.joint) return;
    // The solver holds a bare pointer, so the constraint leaves it before being destroyed.
    solver.removeConstraint(&*proxy.joint);
    proxy.joint.reset();
    proxy.hangsFrom = nullptr;
}

void PhysicsWorld::Place(PhysicsProxy& proxy) {
    proxy.Place();
    if (!proxy.collider.trigger) solver.updateSingleAabb(&*proxy.solverBody);
}

void PhysicsWorld::FollowObject(PhysicsProxy& proxy) {
    const Object& object = proxy.collider.Obj();
    if (object.WorldMatrix() == proxy.followed) return;
    proxy.followed = object.WorldMatrix();
    proxy.current = {object.Position(), object.Rotation()};
    // The size is compared with that of the built shape, not of the last step, so small changes
    // add up until they cause a rebuild.
    if (glm::distance(proxy.collider.HalfExtents(), proxy.halfExtents) <= kSizeTolerance) return Place(proxy);

    // BuildShape replaces the body and the shape, which the solver must not be holding at that
    // time.
    if (!proxy.collider.trigger) solver.removeCollisionObject(&*proxy.solverBody);
    BuildShape(proxy);
    proxy.Place();
    if (!proxy.collider.trigger) AddToSolver(proxy);
}

// A body that the game has put somewhere is there at once, without passing through what lies between.
void PhysicsWorld::TakeUpJump(PhysicsProxy& proxy) {
    const Object& object = proxy.collider.Obj();
    // Local poses are compared, so being carried along by a parent is no jump.
    const bool jumped = object.LocalPosition() != proxy.shown.position;
    const bool turned = object.LocalRotation() != proxy.shown.rotation;
    // Setting both poses leaves nothing to interpolate from the old place.
    if (jumped) proxy.previous.position = proxy.current.position = object.Position();
    if (turned) proxy.previous.rotation = proxy.current.rotation = object.Rotation();
    if (!jumped && !turned) return;
    proxy.shown = {object.LocalPosition(), object.LocalRotation()};
    Place(proxy);
}

void PhysicsWorld::Show(float fraction) {
    // All jumps are read before anything is written, since placing a parent would shift the world
    // position of a child that has jumped.
    for (PhysicsProxy* mover : movers) TakeUpJump(*mover);
    for (PhysicsProxy* mover : movers) {
        Object& object = mover->collider.Obj();
        const auto &from = mover->previous, &to = mover->current;
        object.SetPosition(fraction < 1 ? Lerp(from.position, to.position, fraction) : to.position);
        // Walkers and flyers keep the rotation that the game gives them.
        if (mover->Does(Motion::tumble)) object.SetRotation(Slerp(from.rotation, to.rotation, fraction));
        // Read back rather than computed, because the way through the parent's space may round,
        // and TakeUpJump compares exactly.
        mover->shown = {object.LocalPosition(), object.LocalRotation()};
    }
}

void PhysicsWorld::Tumble() {
    bool any = false;
    for (PhysicsProxy* mover : movers) {
        if (!mover->Does(Motion::tumble)) continue;
        any = true;
        if (!mover->joint) Connect(*mover);
        // The game may have changed the velocities since the last step, so they are copied in here
        // and the solved ones copied out below.
        mover->solverBody->setLinearVelocity(ToBullet(mover->body->velocity));
        mover->solverBody->setAngularVelocity(ToBullet(mover->body->angularVelocity));
    }
    if (!any) return;

    // With 0 substeps Bullet advances by exactly the time given, in one step, and does no
    // interpolation of its own.
    solver.stepSimulation(Clock::kPhysicsStep, 0);
    for (PhysicsProxy* mover : movers) {
        if (!mover->Does(Motion::tumble)) continue;
        const btRigidBody& solved = *mover->solverBody;
        const btQuaternion turn = solved.getOrientation();
        mover->current.rotation = Quat(turn.w(), turn.x(), turn.y(), turn.z());
        mover->current.position = ToVec(solved.getCenterOfMassPosition()) - mover->current.rotation * mover->offset;
        mover->body->velocity = ToVec(solved.getLinearVelocity());
        mover->body->angularVelocity = ToVec(solved.getAngularVelocity());
        // Renews the bounds for queries. The broadphase needs no update here, as the solver
        // refreshes active bodies itself.
        mover->Place();
    }
}

void PhysicsWorld::Step() {
    // Followers go first, so that walkers are swept against where doors and platforms are now.
    for (PhysicsProxy* follower : followers) FollowObject(*follower);
    for (PhysicsProxy* mover : movers) {
        TakeUpJump(*mover);
        // Comes after the jump has been taken up, so the interpolation starts from the new place.
        mover->previous = mover->current;
    }

    for (PhysicsProxy* mover : movers) {
        if (mover->Does(Motion::walk)) Walk(*mover);
        if (mover->Does(Motion::fly)) {
            mover->current.position += mover->body->velocity * Clock::kPhysicsStep;
            Place(*mover);
        }
    }
    Tumble();
    Show(1);

    for (PhysicsProxy* mover : movers) {
        if (mover->Does(Motion::walk)) FindTouches(*mover);
    }
    for (PhysicsProxy* trigger : triggers) FindOverlaps(*trigger);
    ReportContacts();
}

}  // namespace ferro
