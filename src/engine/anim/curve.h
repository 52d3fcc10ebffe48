#pragma once

#include <vector>

#include "engine/assets/json.h"
#include "engine/base/math.h"

namespace ferro {

// A value of up to four numbers that changes over time. In an asset it is written {"0": a, "0.25": b, "ease": ...}
// with numbers, vectors, colours or true and false for values, or as a list of values spread evenly from 0 to 1.
class Curve {
public:
    enum class Ease { smooth, linear, step, in, out };

    // Before the first key and after the last, the value stays put.
    Vec4 Sample(float time) const;
    float Evaluate(float time) const { return Sample(time).x; }
    bool Empty() const { return keys.empty(); }
    float EndTime() const { return Empty() ? 0 : keys.back().time; }

private:
    friend void Read(const Json& json, Curve& curve);
    struct Key {
        float time;
        Vec4 value;
        Vec4 slope{0};
    };

    std::vector<Key> keys;
    Ease ease = Ease::smooth;
};

void Read(const Json& json, Curve& curve);

}  // namespace ferro
