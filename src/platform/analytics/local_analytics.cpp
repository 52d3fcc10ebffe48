#include "platform/analytics/local_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/os/app.h"
#include "engine/os/files.h"

namespace ferro {

void AnalyticsJournal::Append(std::string_view sink, std::string_view event, const EventParameters& parameters) {
    using Line = nlohmann::ordered_json;
    Line line = {{"sink", sink}, {"event", event}, {"params", Line::object()}};
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line["params"][parameter.key] = value; }, parameter.value);
    }
    const std::string path = App::DataFolder() + "/analytics.jsonl";
    if (!file.is_open()) file.open(path, std::ios::app);
    file << line.dump(-1, ' ', false, Line::error_handler_t::replace) << std::endl;
    if (file.tellp() > std::streamoff(kMostBytes)) DropOlderHalf(path);
}

void AnalyticsJournal::DropOlderHalf(const std::string& path) {
    file.close();
    const std::string text = Files::Read(path).value_or("");
    const size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), kMostBytes / 2));
    Files::Write(path, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
}

}  // namespace ferro
