/*
 * Opens links through a hook, holds the surface size and tells the time, real or simulated, moved
 * by a shift.
 */
#include "engine/os/app.h"

#include <chrono>
#include <ctime>

#include "engine/base/log.h"

namespace ferro {

const char* App::Version() {
    return FERRO_VERSION;
}

void App::OpenUrl(const std::string& url) {
    Log::Info("opening {}", url);
    if (openUrl) openUrl(url);
}

void Screen::Resize(int newWidth, int newHeight) {
    // At least 1, so that a ratio of the two sides stays finite.
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

DateTime WallClock::UtcNow() {
    if (simulated) return simulated->AddSeconds(shift);
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(now.count() + shift);
}

DateTime WallClock::LocalNow() {
    const DateTime now = UtcNow();
    // A simulated device stands in UTC, so that a script does the same in every time zone.
    if (simulated) return now;
    // The offset is looked up for the shifted time, so summer time follows it. Two hours east of
    // UTC adds 7200 seconds.
    const std::time_t seconds = now.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return now.AddSeconds(double(local.tm_gmtoff));
}

void WallClock::Shift(double seconds) {
    shift += seconds;
}

}  // namespace ferro
