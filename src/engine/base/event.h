#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"

namespace ferro {

// A list of handlers, each tied to an owner. Handlers whose owner is gone are skipped, and the list may be changed
// while it is raised: a removed handler is not called any more, an added one waits for the next raise.
template <class... Args>
class Event {
public:
    Event() = default;
    // Subscriptions belong to one object: a copy starts with none, and assignment keeps the target's.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // `handler` is a callable or a member function of the owner. A callable may safely capture its owner's `this`.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        Prune();
        auto& entry = *entries.emplace_back(std::make_unique<Entry>());
        entry.owner = static_cast<const Tracked*>(owner);
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            entry.call = [owner, handler](Args... args) { (owner->*handler)(args...); };
        } else {
            entry.call = std::move(handler);
        }
    }

    // Removes every handler of this owner.
    void Unsubscribe(const Tracked* owner) {
        for (auto& entry : entries) {
            if (entry->owner.Get() == owner) entry->owner = nullptr;
        }
    }

    void Clear() {
        for (auto& entry : entries) entry->owner = nullptr;
    }

    void Raise(Args... args) {
        Prune();
        ++depth;
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i]->owner) entries[i]->call(args...);
        }
        --depth;
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        std::function<void(Args...)> call;
    };

    void Prune() {
        if (depth == 0) std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
    }

    std::vector<std::unique_ptr<Entry>> entries;  // boxed, so that a running handler survives the list growing
    int depth = 0;
};

}  // namespace ferro
