#pragma once

#include <algorithm>
#include <cstdint>

namespace ferro {

// A time left, cut into whole hours, minutes and seconds. A time that is over counts as none.
struct Countdown {
    explicit Countdown(double secondsLeft) {
        const int64_t whole = int64_t(std::max(secondsLeft, 0.0));
        hours = whole / 3600;
        minutes = whole / 60 % 60;
        seconds = whole % 60;
    }

    int64_t hours, minutes, seconds;
};

}  // namespace ferro
