/*
 * Reads the settings of bodies and joints, and turns calls from the game into state that
 * PhysicsWorld takes up at its next step.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/world.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_fields.h"

namespace ferro {

FERRO_COMPONENT(RigidBody);
FERRO_COMPONENT(Joint);

void RigidBody::Load(ComponentFields& f) {
    f("motion", motion);
    f("mass", mass);
    f("gravity", gravity);
    f("drag", drag);
    f("angularDrag", angularDrag);
    f("bounce", bounce);
    f("upright", upright);
    f("kinematic", kinematic);
    if (mass <= 0) f.Fail("the mass must be above 0");
    if (!Obj().Get<Collider>()) f.Fail("a rigid body needs a Collider on its object");
    // The rest pose is kept in local space, so ResetPose fits wherever the parent has gone since.
    restPosition = Obj().LocalPosition();
    restRotation = Obj().LocalRotation();
}

void RigidBody::SetKinematic(bool on) {
    // A repeated call ends here, so it neither stops the body nor rebuilds its shape.
    if (std::exchange(kinematic, on) == on) return;
    velocity = angularVelocity = stride = kZero;
    PhysicsWorld::Get().Reshape(*Obj().Get<Collider>());
}

void RigidBody::AddForce(Vec3 force) {
    // Velocity changes by force * step / mass, so a force applied before each step gives the same
    // acceleration whatever the step's length.
    AddImpulse(force * Clock::kPhysicsStep);
}

void RigidBody::ResetPose() {
    Obj().SetLocalPosition(restPosition);
    Obj().SetLocalRotation(restRotation);
}

void Joint::Load(ComponentFields& f) {
    f("swing", swing);
    f("twist", twist);
    if (!Obj().Get<RigidBody>() || !Obj().Parent() || !Obj().Parent()->GetInParents<RigidBody>()) {
        f.Fail("a joint needs a RigidBody on its object and another above it");
    }
}

}  // namespace ferro
