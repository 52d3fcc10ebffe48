#pragma once

#include "engine/scene/object.h"

namespace ferro {

// Lets the physics move an object that has a Collider. Between steps the object stands at an interpolated place;
// setting its position moves it there at once, through anything.
class RigidBody final : public Component {
public:
    enum class Motion {
        tumble,  // falls, bounces and rolls
        walk,    // keeps its height and slides along whatever blocks it; the game turns it
        fly,     // keeps its velocity through everything; for triggers, which are swept along the way
    };

    void Load(ComponentFields& f) override;

    // A kinematic body is not moved by the physics: its collider goes wherever its object is put.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);

    // Acts for the next step alone.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
    // Walks toward `position` in the next step, as far as obstacles allow.
    void MovePosition(Vec3 position) { stride = position - Obj().Position(); }
    // Puts the object back where its asset has it, as a ragdoll's bones must be before they are animated again.
    void ResetPose();

    Vec3 velocity = kZero;
    Vec3 angularVelocity = kZero;  // radians per second

private:
    friend class PhysicsWorld;

    Motion motion = Motion::tumble;
    float mass = 1;
    float gravity = 1;  // times the earth's
    float drag = 0;     // the share of the velocity lost in a second
    float angularDrag = 0;
    float bounce = 0;
    bool upright = false;  // never turns
    bool kinematic = false;

    Vec3 stride = kZero;
    Vec3 restPosition = kZero;
    Quat restRotation = kNoRotation;
};

// Hangs a tumbling body, at its object's origin, from the nearest one above it in the tree.
class Joint final : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    friend class PhysicsWorld;

    // How far the body's y axis may lean, and turn about itself, from where it was when it began to tumble.
    float swing = 60;
    float twist = 20;
};

}  // namespace ferro
