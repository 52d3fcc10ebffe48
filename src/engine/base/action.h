/*
 * Wraps a callable behind two function pointers: one runs it, the other moves or destroys it. Both
 * are made in the constructor, where the callable's type is still known. The buffer holds either
 * the callable itself or a unique_ptr to it, and moves, assignment and destruction go through the
 * second pointer without knowing which. The two pointers are set together and cleared together;
 * null means the buffer holds nothing.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace ferro {

// A callable with no arguments, like std::function<void()>, that keeps a small one in place: a lambda that holds a
// handle or two costs no allocation. A larger one is kept on the heap. It can be moved, not copied.
class Action {
public:
    static constexpr size_t kCapacity = 64;

    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Action> && std::is_invocable_v<std::decay_t<F>&>) Action(F&& callable) {
        using Stored = std::decay_t<F>;
        // The move must not throw, because Action's own moves are noexcept. A callable of 65
        // bytes, or one whose move may throw, goes to the heap, where moving it just hands over a
        // pointer.
        if constexpr (sizeof(Stored) <= kCapacity && alignof(Stored) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<Stored>) {
            new (storage) Stored(std::forward<F>(callable));
            call = [](void* self) { (*static_cast<Stored*>(self))(); };
            manage = [](void* self, void* to) {
                if (to) new (to) Stored(std::move(*static_cast<Stored*>(self)));
                static_cast<Stored*>(self)->~Stored();
            };
        } else {
            using Boxed = std::unique_ptr<Stored>;
            new (storage) Boxed(std::make_unique<Stored>(std::forward<F>(callable)));
            call = [](void* self) { (**static_cast<Boxed*>(self))(); };
            manage = [](void* self, void* to) {
                if (to) new (to) Boxed(std::move(*static_cast<Boxed*>(self)));
                static_cast<Boxed*>(self)->~Boxed();
            };
        }
    }

    Action(Action&& other) noexcept { TakeFrom(other); }
    Action& operator=(Action&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    ~Action() { Reset(); }

    explicit operator bool() const { return call != nullptr; }
    // Needs a held callable, as an empty Action has a null `call`; test with operator bool first.
    void operator()() { call(storage); }

private:
    // Expects this object to be empty, since it builds over the buffer. `manage` has already
    // destroyed the source's content, so the source's pointers are cleared to keep its destructor
    // from doing that again.
    void TakeFrom(Action& other) {
        if (!other.call) return;
        other.manage(other.storage, storage);
        call = std::exchange(other.call, nullptr);
        manage = std::exchange(other.manage, nullptr);
    }

    void Reset() {
        if (manage) manage(storage, nullptr);
        call = nullptr;
        manage = nullptr;
    }

    alignas(std::max_align_t) std::byte storage[kCapacity];
    void (*call)(void*) = nullptr;
    void (*manage)(void* self, void* to) = nullptr;
};

}  // namespace ferro
