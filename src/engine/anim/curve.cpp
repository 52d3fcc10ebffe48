/*
 * Reads keyed curves from JSON and samples them. Reading makes sure that there is a key and that
 * times rise, and works out slopes for the inner keys. Sample relies on this order to find the two
 * keys around a time and ease between them; the slopes count only for the smooth ease.
 */
#include "engine/anim/curve.h"

#include <charconv>

#include "engine/assets/fields.h"

namespace ferro {
namespace {

// A single number or bool fills all four parts, while a list leaves the missing ones at 0: 2 gives
// (2, 2, 2, 2), but [2] gives (2, 0, 0, 0).
Vec4 ReadValue(const Json& json) {
    if (json.IsBool()) return Vec4(json.Bool());
    if (json.IsString()) return ReadAs<Color>(json).ToVec4();
    if (json.IsNumber()) return Vec4(float(json.Number()));
    const auto numbers = ReadAs<std::vector<float>>(json);
    if (numbers.empty() || numbers.size() > 4) json.Fail("expected one to four numbers");
    Vec4 value(0);
    std::ranges::copy(numbers, &value.x);
    return value;
}

}  // namespace

Vec4 Curve::Sample(float time) const {
    if (keys.empty()) return Vec4(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave a time strictly between the first and last key, so there is a key on
    // either side and the span is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
    switch (ease) {
        case Ease::step: return from.value;
        case Ease::linear: return Lerp(from.value, to.value, t);
        case Ease::in: return Lerp(from.value, to.value, t * t);
        case Ease::out: return Lerp(from.value, to.value, 1 - rest * rest);
        case Ease::smooth: break;
    }
    // This is a cubic through both values with the keys' slopes. With slopes of 0, a quarter of
    // the way gives 0.15625 of the change.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + (from.slope * rest - to.slope * t) * (t * rest * span);
}

void Read(const Json& json, Curve& curve) {
    curve = {};
    auto& keys = curve.keys;
    if (json.IsArray()) {
        // Three values stand at 0, 0.5 and 1. The lower limit of 1 keeps a single value from
        // dividing 0 by 0.
        const float steps = std::max(float(json.Items().size()) - 1, 1.f);
        for (const Json& value : json.Items()) keys.push_back({float(keys.size()) / steps, ReadValue(value)});
        curve.ease = Curve::Ease::linear;
    } else {
        for (const auto& [key, value] : json.Members()) {
            if (key == "ease") {
                Read(value, curve.ease);
                continue;
            }
            float time = 0;
            if (std::from_chars(key.data(), key.data() + key.size(), time).ptr != key.data() + key.size()) {
                value.Fail("the key is neither a time nor \"ease\"");
            }
            if (!keys.empty() && time <= keys.back().time) value.Fail("the times must rise");
            // True and false switch without a blend, unless an "ease" written after them says
            // otherwise.
            if (value.IsBool()) curve.ease = Curve::Ease::step;
            keys.push_back({time, ReadValue(value)});
        }
    }
    if (keys.empty()) json.Fail("a curve needs a value");

    // A smooth curve rests at its ends and its turning points, so it never overshoots a key.
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const Vec4 before = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        const Vec4 after = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        // The slope is the harmonic mean of both sides: 1 before and 3 after give 1.5. With
        // opposite signs or a flat side it stays 0.
        for (int n = 0; n < 4; ++n) {
            if (before[n] * after[n] > 0) keys[i].slope[n] = 2 * before[n] * after[n] / (before[n] + after[n]);
        }
    }
}

}  // namespace ferro
