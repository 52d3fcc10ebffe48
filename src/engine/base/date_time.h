#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace ferro {

// A moment as ticks of 100 ns since the start of year 1. It does not know its time zone.
// The calendar fields treat a value outside the years 1 to 9999 as the nearest one inside.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    int64_t ticks = 0;

    static DateTime FromUnixSeconds(double seconds);
    // Reads "2026-03-05T12:00:00Z".
    static std::optional<DateTime> Parse(const std::string& text);
    std::string ToString() const;

    int64_t UnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;

    // Stays inside the calendar.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace ferro
