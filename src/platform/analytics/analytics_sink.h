#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ferro {

struct EventParameter {
    std::string key;
    std::variant<int64_t, double, std::string> value;
};
using EventParameters = std::vector<EventParameter>;

// A service that collects events.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void Report(std::string_view event, const EventParameters& parameters) = 0;
    // Sends what it has collected now, ahead of its own schedule.
    virtual void Flush() = 0;
};

}  // namespace ferro
