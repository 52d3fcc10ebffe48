#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace ferro {

// Base of everything that a Ref can point at. Main thread only.
class Tracked {
public:
    Tracked();
    // A copy is another object: it gets its own identity, and assignment leaves the identity alone.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

protected:
    ~Tracked();

private:
    template <class>
    friend class Ref;

    // A slot's version moves on when its object dies. Slots are reused but never freed.
    struct Slot {
        uint64_t version = 0;
        Slot* nextFree = nullptr;
    };
    [[noreturn]] static void UsedWhileEmpty();

    static inline Slot* freeSlots = nullptr;
    Slot* slot;
};

// A handle that reads as empty once its object is destroyed. `T` may be only declared where a Ref is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (!target) return;
        slot = static_cast<const Tracked*>(target)->slot;
        version = slot->version;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return slot && slot->version == version ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* alive = Get();
        if (!alive) Tracked::UsedWhileEmpty();
        return alive;
    }

private:
    T* target = nullptr;
    const Tracked::Slot* slot = nullptr;
    uint64_t version = 0;
};

}  // namespace ferro
