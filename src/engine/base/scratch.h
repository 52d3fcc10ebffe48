#pragma once

#include <vector>

namespace ferro {

// A short-lived list that borrows its memory from earlier ones, so that code which runs every frame stops
// allocating. Main thread only.
template <class T>
class Scratch : public std::vector<T> {
public:
    Scratch() {
        if (spare.empty()) return;
        this->swap(spare.back());
        spare.pop_back();
    }
    Scratch(Scratch&&) = default;
    ~Scratch() {
        this->clear();
        if (this->capacity() > 0) this->swap(spare.emplace_back());
    }

private:
    static inline std::vector<std::vector<T>> spare;
};

}  // namespace ferro
