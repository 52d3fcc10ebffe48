#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace ferro {

// The debug log: one line per message on standard error, starting "info:", "warning:" or "error:".
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(Level::Error, format, fmt::make_format_args(args...));
    }

    // Sends the messages to `sink` in place of standard error, until an empty one is set.
    static void SetSink(Sink sink);

private:
    static void Format(Level level, fmt::string_view format, fmt::format_args args);
};

// Ends the program over a mistake in the code itself. Bad assets and bad input never come here.
[[noreturn]] void Panic(std::string_view message);

}  // namespace ferro
