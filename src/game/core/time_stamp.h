#pragma once

#include <cstdint>
#include <string>

namespace ferro {

// A moment of the device's UTC clock that is kept in the preferences, as decimal ticks.
class TimeStamp {
public:
    explicit TimeStamp(std::string key) : key(std::move(key)) {}

    bool IsSet() const;
    // 0 when it is missing or is no time.
    int64_t Get() const;
    void Set(int64_t ticks) const;
    void SetToNow() const;
    // The ticks since then. A stamp in the future, left by a clock that was set back, is first pulled back to now.
    int64_t Age() const;

private:
    std::string key;
};

}  // namespace ferro
