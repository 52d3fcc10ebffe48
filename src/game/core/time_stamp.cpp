/*
 * Reads the preferences on each call and keeps no copy of the ticks.
 */
#include "game/core/time_stamp.h"

#include <charconv>

#include "engine/os/app.h"
#include "engine/os/prefs_store.h"

namespace ferro {

bool TimeStamp::IsSet() const { return !PrefsStore::GetString(key).empty(); }

int64_t TimeStamp::Get() const {
    const std::string text = PrefsStore::GetString(key);
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a positive number: "12x" and "-5" both give 0.
    return std::from_chars(text.data(), end, ticks).ptr == end && ticks > 0 ? ticks : 0;
}

void TimeStamp::Set(int64_t ticks) const { PrefsStore::SetString(key, std::to_string(ticks)); }

void TimeStamp::SetToNow() const { Set(WallClock::UtcNow().ticks); }

// A missing stamp reads as 0, so its age is the whole of now.
int64_t TimeStamp::Age() const {
    const int64_t now = WallClock::UtcNow().ticks;
    if (Get() > now) Set(now);
    return now - Get();
}

}  // namespace ferro
