#pragma once

#include "engine/base/math.h"

namespace ferro {

// A small generator that gives the same numbers on every platform.
class Rng {
public:
    Rng() = default;
    explicit Rng(uint64_t seed) : state(seed) {}

    uint64_t Next();
    // From 0 up to but not including 1.
    float Value();
    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    uint64_t state = 0;
};

// The generator that the game's rules share. The same seed gives the same match.
class Random {
public:
    static void Seed(uint64_t seed);

    static float Value() { return shared.Value(); }
    static int Range(int min, int max) { return shared.Range(min, max); }
    static float Range(float min, float max) { return shared.Range(min, max); }
    static Vec2 InsideUnitCircle() { return shared.InsideUnitCircle(); }
    static Quat Rotation() { return shared.Rotation(); }
    // One item of a list that is not empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return list[size_t(Range(0, int(list.size())))];
    }

    // A second stream for what is only seen or heard, so that changing an effect never changes a match.
    static Rng& Cosmetic() { return cosmetic; }

private:
    static inline Rng shared;
    static inline Rng cosmetic;
};

}  // namespace ferro
