#pragma once

#include "engine/scene/component.h"

namespace ferro {

// Keeps the lists of live components and running routines, and runs them for the engine's frame.
// Components run in the order they were enabled, routines in the order they were started.
class Scheduler {
    friend class Component;
    friend class Engine;

    static void RunPhysicsHooks();
    static void RunFirstFrameHooks();
    static void RunFrameHooks(float deltaTime);
    static void RunRoutines();
    static void RunAnimateHooks(float deltaTime);
    static void RunLateHooks(float deltaTime);
    static void RunPauseHooks(bool paused);
    static void RunQuitHooks();
    static void Clear();

    static void List(Component& component);
    static void Unlist(Component& component, Component::Hook hook);
    template <class Call>
    static void Run(Component::Hook hook, Call call);

    static RoutineId Start(Component& owner, Routine routine);
    // Stops one routine of the owner, or all of them for id 0.
    static void Stop(const Component& owner, RoutineId id);
};

}  // namespace ferro
