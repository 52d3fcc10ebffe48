/*
 * Takes the time from the device clock, and asks the backend only in GetTime, which answers
 * through its callback.
 */
#include "game/core/time_manager.h"

#include <fmt/core.h>

#include "engine/os/app.h"
#include "platform/backend/backend.h"
#include "platform/services.h"

namespace ferro {

DateTime TimeManager::serverTime() {
    return WallClock::LocalNow();
}

int64_t TimeManager::GetDayId(DateTime time) {
    // Fit for equality only: 31 December 2024 gives 202412366, but the next day gives the smaller
    // 202511.
    return std::stoll(fmt::format("{}{}{}", time.Year(), time.Month(), time.DayOfYear()));
}

void TimeManager::GetTime(std::function<void(bool success, DateTime time)> callback) {
    if (!Services::backend->IsLoggedIn()) return callback(false, WallClock::UtcNow());
    Services::backend->GetTime([callback = std::move(callback)](const Answer<DateTime>& answer) {
        callback(answer.value.has_value(), answer.value.value_or(WallClock::UtcNow()));
    });
}

}  // namespace ferro
