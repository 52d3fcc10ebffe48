#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/names.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace ferro {

class Collider;
class ComponentFields;
class Object;
struct Collision;

// A piece of behaviour or data on a scene object. Override the hooks you need; unused hooks cost nothing.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The object this component sits on. Not known yet in the constructor.
    Object& Obj() const { return *object; }
    // The class's name, as in "UILobby".
    std::string ClassName() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled and on an active object: between OnEnable and OnDisable.
    bool IsLive() const { return live; }

    // Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed, and
    // does not start on an inactive one.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Reads the component's values from its asset. The whole tree exists by then, but no hook has run.
    virtual void Load(ComponentFields&) {}

    // Called by the physics after a step, on the components of both objects.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Called when a clip that plays on this object passes one of its events.
    virtual void OnAnimationEvent(std::string_view) {}
    // Lets clips drive a value such as "opacity". Returns false for a property that the component does not have.
    virtual bool Animate(std::string_view, Vec4) { return false; }

private:
    friend class Object;
    friend class Scheduler;
    enum Hook : uint8_t { kPhysicsHook, kFrameHook, kAnimateHook, kLateHook, kHookCount };

    // Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first OnFrame.
    virtual void OnStart() {}
    // The defaults take the component off the list for that hook, which is why they are private.
    virtual void OnPhysicsStep() { Drop(kPhysicsHook); }
    virtual void OnFrame(float) { Drop(kFrameHook); }
    // After frame hooks and routines: for clips and particles. It does not wait for OnStart.
    virtual void OnAnimate(float) { Drop(kAnimateHook); }
    virtual void OnLateFrame(float) { Drop(kLateHook); }
    virtual void OnDisable() {}
    // The object, or one above it, was put somewhere else at once (Object::Teleport).
    virtual void OnTeleport() {}
    // Only after OnCreate. Everything destroyed with it can still be reached.
    virtual void OnDestroy() {}
    // The app goes to the background or comes back.
    virtual void OnAppPause(bool) {}
    // The app is about to end; every object still exists.
    virtual void OnAppQuit() {}

    void Drop(Hook hook);
    // Calls the hooks that bring the component in line with its object's and its own switches.
    void Refresh();

    Object* object = nullptr;
    std::array<int, kHookCount> hookSlots{-1, -1, -1, -1};
    uint8_t droppedHooks = 0;
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);
// Null for a name that no component has.
ComponentFactory FindComponentFactory(std::string_view name);

// Lets assets name a component. Write it once, in the component's source file.
#define FERRO_COMPONENT(Type)                                                         \
    [[maybe_unused]] static const bool k##Type##IsKnown = ::ferro::RegisterComponent( \
        #Type, []() -> std::unique_ptr<::ferro::Component> { return std::make_unique<Type>(); })

}  // namespace ferro
