#include "game/core/time_manager.h"

#include <fmt/core.h>

#include "engine/os/app.h"

namespace ferro {

DateTime TimeManager::serverTime() {
    return WallClock::LocalNow();
}

int64_t TimeManager::GetDayId(DateTime time) {
    return std::stoll(fmt::format("{}{}{}", time.Year(), time.Month(), time.DayOfYear()));
}

void TimeManager::GetTime(std::function<void(bool success, DateTime time)> callback) {
    callback(false, WallClock::UtcNow());
}

}  // namespace ferro
