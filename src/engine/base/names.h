// The names of types and enumerators, as written in the code. Enumerations must count up from 0 without gaps.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace ferro {
namespace detail {

// Cuts the template argument's own name out of a function signature that ends in "= some::scope::Name]".
constexpr std::string_view LastName(std::string_view signature) {
    signature.remove_suffix(1);
    return signature.substr(signature.find_last_of(": )") + 1);
}

template <auto Value>
constexpr auto ValueName() {
    return LastName(__PRETTY_FUNCTION__);
}

// A value without an enumerator is spelled as a number.
template <class E, int Count = 0>
constexpr int CountEnumerators() {
    if constexpr (constexpr char first = ValueName<E(Count)>()[0]; first >= '0' && first <= '9') {
        return Count;
    } else {
        return CountEnumerators<E, Count + 1>();
    }
}

}  // namespace detail

template <class T>
constexpr auto TypeName() {
    return detail::LastName(__PRETTY_FUNCTION__);
}

template <class E>
inline constexpr int kEnumCount = detail::CountEnumerators<E>();

template <class E>
inline constexpr auto kEnumNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array<std::string_view, sizeof...(I)>{detail::ValueName<E(I)>()...};
}
(std::make_integer_sequence<int, kEnumCount<E>>());

// Empty for a value that has no enumerator.
template <class E>
std::string_view EnumName(E value) {
    return size_t(value) < kEnumNames<E>.size() ? kEnumNames<E>[size_t(value)] : std::string_view();
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < kEnumCount<E>; ++i) {
        if (kEnumNames<E>[size_t(i)] == name) return E(i);
    }
    return {};
}

}  // namespace ferro
