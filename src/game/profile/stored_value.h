#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>

namespace ferro {

// A list or record of the profile that is stored as null until it is first changed.
template <class T>
class Lazy {
public:
    bool Exists() const { return value.has_value(); }
    // Makes it exist.
    T& Edit() { return value ? *value : value.emplace(); }
    // An empty one while it does not exist.
    const T& View() const {
        static const T kEmpty{};
        return value ? *value : kEmpty;
    }

private:
    std::optional<T> value;
};

// Stored counters can hold any value, so they stop at the ends of their range in place of wrapping round.
template <std::signed_integral T>
void AddCapped(T& counter, std::type_identity_t<T> amount) {
    if (__builtin_add_overflow(counter, amount, &counter)) {
        counter = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
}

}  // namespace ferro
