/*
 * Moves components through creation, enabling and disabling, and keeps the scheduler's lists in
 * step. Refresh compares the wanted state with `live` and runs hooks only for a difference, so
 * repeating it changes nothing. A separate registry maps names to the functions that build
 * components.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace ferro {
namespace {

StringMap<ComponentFactory>& Factories() {
    static StringMap<ComponentFactory> factories;
    return factories;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    return Factories().emplace(name, factory).second;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto found = Factories().find(name);
    return found != Factories().end() ? found->second : nullptr;
}

std::string Component::ClassName() const {
    const std::unique_ptr<char, void (*)(void*)> qualified(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = qualified.get();
    // "ferro::UILobby" gives "UILobby". Without a colon rfind returns npos, and npos + 1 wraps to
    // 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

void Component::SetEnabled(bool on) {
    enabled = on;
    if (created) Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    // Zero means every routine to Scheduler::Stop, as in StopAllRoutines, so the empty id must be
    // held back here.
    if (id != 0) Scheduler::Stop(*this, id);
}

void Component::StopAllRoutines() {
    Scheduler::Stop(*this, 0);
}

void Component::Drop(Hook hook) {
    droppedHooks |= uint8_t(1 << hook);
    Scheduler::Unlist(*this, hook);
}

void Component::Refresh() {
    if (!created && object->ActiveInHierarchy()) {
        // Set before the hook, so a Refresh from within OnCreate cannot run it twice.
        created = true;
        OnCreate();
    }
    // Read only now: OnCreate may have hidden the object or disabled the component.
    const bool wanted = created && enabled && object->ActiveInHierarchy();
    if (wanted == live) return;
    live = wanted;
    if (live) {
        Scheduler::List(*this);
        OnEnable();
    } else {
        for (int hook = 0; hook < kHookCount; ++hook) Scheduler::Unlist(*this, Hook(hook));
        OnDisable();
    }
}

}  // namespace ferro
