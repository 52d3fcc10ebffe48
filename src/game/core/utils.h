#pragma once

#include <string>
#include <utility>

#include "engine/base/random.h"

namespace ferro {

// Small helpers that many parts of the game share.
class Utils {
public:
    // 1234567 gives "1 234 567". Negative and very large numbers are left plain.
    static std::string NumberWithSpacec(int64_t number);

    // Whether two points of the ground plane are strictly closer than `distance`.
    static bool CheckPlanarDistance(float x1, float y1, float x2, float y2, float distance) {
        return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) < distance * distance;
    }
    static bool CheckPlanarDistance(Vec3 p1, Vec3 p2, float distance) {
        return CheckPlanarDistance(p1.x, p1.z, p2.x, p2.z, distance);
    }
    static float GetPlanarDistance(float x1, float y1, float x2, float y2) {
        return glm::length(Vec2(x1 - x2, y1 - y2));
    }
    static float GetPlanarDistance(Vec3 p1, Vec3 p2) { return GetPlanarDistance(p1.x, p1.z, p2.x, p2.z); }

    // One key for a grid cell; `b` must stay below 1000.
    static int Pairing(int a, int b) { return a * 1000 + b; }

    template <class List>
    static void Shuffle(List& list) {
        for (int n = int(list.size()); n > 1;) {
            const int k = rng.Range(0, n--);
            std::swap(list[size_t(k)], list[size_t(n)]);
        }
    }

    // Shuffles have a generator of their own; the start-up seeds it.
    static inline Rng rng;
};

// The decimal texts of small numbers, ready made for counters that are redrawn every frame.
class StringsCache {
public:
    static std::string GetNumber(int64_t i);
    // At least two digits: "07", "15", "-03".
    static std::string GetNumberWithZero(int i);
};

// A record that takes part in a weighted choice.
class IWeighted {
public:
    virtual int GetWeight() const = 0;

protected:
    ~IWeighted() = default;
};

class WeightedRandomization {
public:
    // One record of a list of IWeighted records (or of pointers to them), chosen in proportion to its weight.
    // The first one when no weight is positive, and null for an empty list.
    template <class List>
    static auto Choose(const List& list) -> decltype(&*std::begin(list)) {
        if (std::empty(list)) return nullptr;
        int64_t total = 0;
        for (const auto& record : list) total += WeightOf(record);
        const int drawn = Random::Range(0, TruncateToInt(double(total)));
        int64_t sum = 0;
        for (const auto& record : list) {
            sum += WeightOf(record);
            if (WeightOf(record) > 0 && drawn < sum) return &record;
        }
        return &*std::begin(list);
    }

private:
    static int WeightOf(const IWeighted& record) { return record.GetWeight(); }
    static int WeightOf(const IWeighted* record) { return record->GetWeight(); }
};

}  // namespace ferro
