#pragma once

#include <functional>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace ferro {

// The game's calendar: the time for timers and day changes.
class TimeManager : public Component {
public:
    void Init() { Initialized = true; }

    // The device's local time; no server is involved.
    static DateTime serverTime();
    // The digits of the year, the month and the day of the year, read as one number.
    static int64_t GetDayId(DateTime time);
    // The backend's time in UTC. Without a login or on an error: false, with the device's UTC time.
    static void GetTime(std::function<void(bool success, DateTime time)> callback);

    // False until the login attempt has finished.
    bool Initialized = false;
};

}  // namespace ferro
