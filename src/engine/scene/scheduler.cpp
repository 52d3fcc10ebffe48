/*
 * Runs component hooks and coroutines for the frame. List enters a component in the list of each
 * hook it has not dropped and, until it has started, in the unstarted list; Run then walks one
 * hook's list. Start stores a coroutine and runs it to its first wait, where Seconds notes when it
 * may go on, and RunRoutines later resumes it. Callbacks may change these lists during a walk, so
 * the loops that call them go by index.
 */
#include "engine/scene/scheduler.h"

#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace ferro {
namespace {

struct Running {
    Lease<Component> owner;
    RoutineId id;
    Routine routine;
};

// A component that leaves a list leaves a null behind, so that the list can change while it is walked.
std::array<std::vector<Component*>, 4> hookLists;
std::vector<Ref<Component>> unstarted;
std::vector<Running> routines;
RoutineId lastRoutineId = 0;

}  // namespace

namespace {

// Free frames by size, in steps of a cache line. A checked build does without, so that it still sees a frame used after
// its routine ended.
constexpr size_t kFrameGrain = 64, kFrameClasses = 32;
// The link lies in the freed frame's own memory; the smallest block handed out from a class has 64
// bytes.
struct FreeFrame {
    FreeFrame* next;
};
thread_local FreeFrame* freeFrames[kFrameClasses] = {};

// Rounds up: 100 bytes give (100 + 63) / 64 = 2, a block of 128. From 1985 bytes the class is 32,
// past the end of the array, and the plain heap serves the frame.
size_t FrameClass([[maybe_unused]] size_t size) {
#ifdef __SANITIZE_ADDRESS__
    return kFrameClasses;
#else
    return (size + kFrameGrain - 1) / kFrameGrain;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
    const size_t sizeClass = FrameClass(size);
    if (sizeClass >= kFrameClasses) return ::operator new(size);
    if (FreeFrame* frame = freeFrames[sizeClass]) {
        freeFrames[sizeClass] = frame->next;
        return frame;
    }
    // Allocates the whole class rather than `size`, because the block may later be reused for a
    // larger frame of the same class.
    const size_t bytes = sizeClass * kFrameGrain;
    return ::operator new(bytes);
}

void Routine::promise_type::operator delete(void* frame, size_t size) noexcept {
    const size_t sizeClass = FrameClass(size);
    if (sizeClass >= kFrameClasses) return ::operator delete(frame);
    freeFrames[sizeClass] = new (frame) FreeFrame{freeFrames[sizeClass]};
}

// The wait is noted on the outermost routine, which is the one in the scheduler's list, while
// `suspended` holds the inner one to resume. A wait of 0 seconds in frame 10 gives wakeFrame 11,
// so it still lasts until the next frame.
void Seconds::await_suspend(Routine::Handle waiting) const {
    Routine::promise_type& outermost = *waiting.promise().outermost;
    outermost.suspended = waiting;
    outermost.wakeTime = Clock::Now() + seconds;
    outermost.wakeFrame = Clock::Frame() + 1;
}

void Scheduler::List(Component& component) {
    static_assert(hookLists.size() == Component::kHookCount);
    if (!component.started) unstarted.emplace_back(&component);
    for (size_t hook = 0; hook < hookLists.size(); ++hook) {
        if (component.droppedHooks & 1 << hook) continue;
        // Remembers the index, so that Unlist can clear the entry without a search.
        component.hookSlots[hook] = int(hookLists[hook].size());
        hookLists[hook].push_back(&component);
    }
}

void Scheduler::Unlist(Component& component, Component::Hook hook) {
    const int slot = std::exchange(component.hookSlots[hook], -1);
    if (slot >= 0) hookLists[hook][size_t(slot)] = nullptr;
}

template <class Call>
void Scheduler::Run(Component::Hook hook, Call call) {
    std::vector<Component*>& list = hookLists[hook];
    // Closing the gaps moves the components behind them, so their slots must be written again.
    if (std::erase(list, nullptr) > 0) {
        for (size_t i = 0; i < list.size(); ++i) list[i]->hookSlots[hook] = int(i);
    }
    // The count is fixed first, so a component listed during the walk waits for the next run.
    // Before OnStart, only the animate hook is called.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i] && (list[i]->started || hook == Component::kAnimateHook)) call(*list[i]);
    }
}

void Scheduler::RunPhysicsHooks() {
    Run(Component::kPhysicsHook, [](Component& component) { component.OnPhysicsStep(); });
}

void Scheduler::RunFirstFrameHooks() {
    // The size is read anew each turn, so a component listed by another's OnStart starts in this
    // pass too. Setting `started` before the call keeps one that is listed twice from starting
    // twice.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (component && component->live && !std::exchange(component->started, true)) component->OnStart();
    }
    unstarted.clear();
}

void Scheduler::RunFrameHooks(float deltaTime) {
    Run(Component::kFrameHook, [=](Component& component) { component.OnFrame(deltaTime); });
}

void Scheduler::RunAnimateHooks(float deltaTime) {
    Run(Component::kAnimateHook, [=](Component& component) { component.OnAnimate(deltaTime); });
}

void Scheduler::RunLateHooks(float deltaTime) {
    Run(Component::kLateHook, [=](Component& component) { component.OnLateFrame(deltaTime); });
}

void Scheduler::RunPauseHooks(bool paused) {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->created) component->OnAppPause(paused);
    }
}

void Scheduler::RunQuitHooks() {
    for (Component* component : Scenes::FindAll<Component>()) {
        if (component->created) component->OnAppQuit();
    }
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Obj().ActiveInHierarchy()) return 0;
    // Ids count up from 1, which leaves 0 to mean "not started" here and "all" in Stop.
    const RoutineId id = ++lastRoutineId;
    // Taken before the move, and used instead of the list entry, since the resumed routine may
    // start others and so move the entries.
    const Routine::Handle handle = routine.handle;
    routines.push_back({Lease(&owner), id, std::move(routine)});
    handle.resume();
    return id;
}

// The routine is only disowned here: it may be the one that is running.
void Scheduler::Stop(const Component& owner, RoutineId id) {
    for (Running& running : routines) {
        // Without an owner the entry is no longer resumed, and RunRoutines erases it at the end of
        // its pass.
        if (running.owner.Get() == &owner && (id == 0 || running.id == id)) running.owner = {};
    }
}

void Scheduler::RunRoutines() {
    for (size_t i = 0; i < routines.size(); ++i) {
        const Routine::Handle handle = routines[i].routine.handle;
        const Routine::promise_type& state = handle.promise();
        if (handle.done() || state.wakeFrame > Clock::Frame() || state.wakeTime > Clock::Now()) continue;
        if (routines[i].owner) state.suspended.resume();
    }
    std::erase_if(routines, [](const Running& running) { return !running.owner || running.routine.handle.done(); });
}

void Scheduler::Clear() {
    routines.clear();
    unstarted.clear();
    for (auto& list : hookLists) list.clear();
}

}  // namespace ferro
