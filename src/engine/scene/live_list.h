#pragma once

#include <span>
#include <vector>

namespace ferro {

// A base that lists the components of type T that have joined, for a system that visits them all.
// Joining and leaving take constant time; leaving changes the order.
template <class T>
class LiveList {
public:
    static std::span<T* const> All() { return members; }

protected:
    void Join() {
        slot = members.size();
        members.push_back(static_cast<T*>(this));
    }
    void Leave() {
        static_cast<LiveList*>(members.back())->slot = slot;
        members[slot] = members.back();
        members.pop_back();
    }

private:
    static inline std::vector<T*> members;
    size_t slot = 0;
};

}  // namespace ferro
