#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace ferro {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// The position of the first equal item, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : int(found - std::begin(list));
}

// The first record whose member (or other key) equals `value`, or null.
template <class List, class Key, class Value>
auto FindBy(List& list, Key key, const Value& value) -> decltype(&*std::begin(list)) {
    for (auto& record : list) {
        if (std::invoke(key, record) == value) return &record;
    }
    return nullptr;
}

}  // namespace ferro
