/*
 * Converts between tick counts, Unix time, calendar fields and text. Ticks are first clamped to
 * the calendar and turned into whole Unix seconds, which the C library's UTC functions split into
 * fields; parsing goes the other way. No step reads the machine's local time zone.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <ctime>

namespace ferro {
namespace {

constexpr DateTime kUnixEpoch{719'162 * DateTime::kTicksPerDay};

int64_t InCalendar(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks);
}

std::tm Calendar(DateTime moment) {
    const std::time_t seconds = moment.UnixSeconds();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    return kUnixEpoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    std::tm fields{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    // `end` is null when the text does not match, and points at leftover characters when something
    // follows the Z; both are refused.
    if (!end || *end) return {};
    return DateTime{kUnixEpoch.ticks + timegm(&fields) * kTicksPerSecond};
}

std::string DateTime::ToString() const {
    const std::tm fields = Calendar(*this);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%FT%TZ", &fields)};
}

int64_t DateTime::UnixSeconds() const {
    // Divides before subtracting so that moments before 1970 round down: half a second before the
    // epoch gives -1, where subtracting first would give 0.
    return InCalendar(ticks) / kTicksPerSecond - kUnixEpoch.ticks / kTicksPerSecond;
}

int DateTime::Year() const {
    return Calendar(*this).tm_year + 1900;
}

int DateTime::Month() const {
    return Calendar(*this).tm_mon + 1;
}

int DateTime::Day() const {
    return Calendar(*this).tm_mday;
}

int DateTime::DayOfYear() const {
    return Calendar(*this).tm_yday + 1;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Clamping the step first keeps the cast in range, and the sum of two values up to kMaxTicks
    // still fits in 64 bits.
    const double step = std::clamp(seconds * kTicksPerSecond, -double(kMaxTicks), double(kMaxTicks));
    return {InCalendar(InCalendar(ticks) + int64_t(step))};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return double(InCalendar(ticks) - InCalendar(earlier.ticks)) / kTicksPerSecond;
}

}  // namespace ferro
