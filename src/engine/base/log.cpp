/*
 * Formats each message, then hands it to the current sink or to standard error, with one mutex
 * guarding both the sink and the output. Panic goes around all of this and writes directly before
 * aborting.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace ferro {
namespace {

std::mutex mutex;  // the save file's threads log too
Log::Sink currentSink;

}  // namespace

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
    std::string message = fmt::vformat(format, args);
    // Keeps each message on one line.
    std::ranges::replace(message, '\n', ' ');
    const std::lock_guard lock(mutex);
    // The sink runs with the mutex held, so it must not log or call SetSink itself: the mutex is
    // not recursive.
    if (currentSink) return currentSink(level, message);
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", kLabels[int(level)], message.c_str());
}

void Panic(std::string_view message) {
    std::fprintf(stderr, "error: %.*s\n", int(message.size()), message.data());
    std::abort();
}

}  // namespace ferro
