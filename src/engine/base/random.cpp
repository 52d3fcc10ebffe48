/*
 * Draws every kind of random value from one 64-bit stream. Each call advances the state, so the
 * number and order of draws are part of what a seed reproduces.
 */
#include "engine/base/random.h"

namespace ferro {

// SplitMix64.
uint64_t Rng::Next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float Rng::Value() {
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, still below 1.
    return float(Next() >> 40) / float(1 << 24);
}

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    // The span is taken in 64 bits, as it can exceed an int. Range(3, 7) has span 4 and gives 3 to
    // 6.
    return int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float Rng::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 Rng::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Rng::OnUnitSphere() {
    const float y = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Quat Rng::Rotation() {
    const Quat facing = LookRotation(OnUnitSphere());
    return facing * AngleAxis(Range(0.f, 360.f), kForward);
}

void Random::Seed(uint64_t seed) {
    shared = Rng(seed);
    cosmetic = Rng(shared.Next());
}

}  // namespace ferro
