#pragma once

#include "engine/base/math.h"

namespace ferro {

// A map of the plane that keeps straight lines: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine Move(Vec2 by) { return {.origin = by}; }
    static Affine Scale(Vec2 by) { return {{by.x, 0}, {0, by.y}}; }
    // Counter-clockwise.
    static Affine Turn(float degrees) {
        const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
        return {{cosine, sine}, {-sine, cosine}};
    }

    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    // Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }
    // The same change, made around `center` in place of the origin.
    Affine Around(Vec2 center) const { return Move(center) * *this * Move(-center); }

    // The point that goes to `point`; far away when everything is squeezed onto a line.
    Vec2 Undo(Vec2 point) const {
        const float area = x.x * y.y - x.y * y.x;
        if (std::abs(area) < 1e-8f) return Vec2(1e9f);
        const Vec2 d = point - origin;
        return Vec2(d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x) / area;
    }

    // What a box from the origin to `size` covers.
    Rect Cover(Vec2 size) const {
        const Vec2 center = (*this)(size / 2.f);
        const Vec2 half = (glm::abs(x) * size.x + glm::abs(y) * size.y) / 2.f;
        return {center - half, center + half};
    }
};

inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = Intersection(a, b).Size();
    return shared.x >= 0 && shared.y >= 0;
}

inline Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

}  // namespace ferro
