/*
 * Implements the saturating conversions and the rotation, angle and box helpers on top of glm. The
 * integer conversions differ just in how they round before sharing one saturating cast. Euler and
 * EulerAngles depend on the same turn order and signs, so a change to one needs the matching
 * change in the other.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace ferro {
namespace {

template <class T>
T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    // For int64_t the limit becomes 2^63 as a double, one more than the type holds, so the test
    // must include equality to keep the cast below in range.
    if (value >= double(Limits::max())) return Limits::max();
    if (value <= double(Limits::min())) return Limits::min();
    return T(value);
}

}  // namespace

int64_t TruncateToLong(double value) {
    return Saturate<int64_t>(value);
}

int TruncateToInt(double value) {
    return Saturate<int>(value);
}

int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 at 1000, and has a floor so that numbers
    // close to zero can still match.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-9f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is the rotated forward axis, whose y is minus the sine of the pitch. Rounding can
    // push it just past 1, where asin would give NaN.
    const float sinPitch = std::clamp(-m[2].y, -1.f, 1.f);
    // Looking straight up or down, yaw and roll are the same turn: all of it is called yaw.
    const bool vertical = std::abs(sinPitch) > 0.99999f;
    const Vec3 radians{std::asin(sinPitch), vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                       vertical ? 0 : std::atan2(m[0].y, m[1].y)};
    // Moves negative angles into range: -90 becomes 270.
    return glm::mod(radians * kRadToDeg + 360.f, 360.f);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so another axis that is not parallel to `forward`
    // takes its place.
    if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse just for unit quaternions, so `rotation` must be normalized.
    return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees between them and a limit of 30, this goes a third of the way. Equal
    // rotations return `to` before the division by zero.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Vec3 a, Vec3 b) {
    // Needs no unit vectors, since both arguments of atan2 scale alike.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, hence the abs; the min keeps rounding from taking acos out
    // of its domain.
    return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)) * kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) {
    if (from == Vec2(0) || to == Vec2(0)) return 0;
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    if (Empty()) return *this;
    const Vec3 center = transform * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Taking absolute values adds up the furthest reach of the half extents along each world axis,
    // without visiting eight corners. A box of half size 1 turned 45 degrees about y reaches about
    // 1.41 in x and z.
    const Vec3 reach = glm::abs(Vec3(transform[0])) * half.x + glm::abs(Vec3(transform[1])) * half.y +
                       glm::abs(Vec3(transform[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace ferro
