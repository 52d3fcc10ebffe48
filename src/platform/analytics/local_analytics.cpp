/*
 * Keeps analytics events in a local file, one JSON object to a line. Append builds the line,
 * writes it and compares the size it gets back with kMostBytes. Above that limit DropOlderHalf
 * rewrites the file with its newer lines.
 */
#include "platform/analytics/local_analytics.h"

#include <nlohmann/json.hpp>

#include <system_error>

#include "engine/base/log.h"
#include "engine/os/app.h"
#include "engine/os/files.h"

namespace ferro {

void AnalyticsJournal::Append(std::string_view sink, std::string_view event, const EventParameters& parameters) {
    using Line = nlohmann::ordered_json;
    Line line = {{"sink", sink}, {"event", event}, {"params", Line::object()}};
    for (const EventParameter& parameter : parameters) {
        // The visit keeps each value's own type, so numbers are written as JSON numbers and not as
        // text.
        std::visit([&](const auto& value) { line["params"][parameter.key] = value; }, parameter.value);
    }
    const std::string path = App::DataFolder() + "/analytics.jsonl";
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw.
    const std::optional<size_t> size = Files::Append(path, line.dump(-1, ' ', false, Line::error_handler_t::replace) + '\n');
    // The exchange runs only after a failed write, so it logs the first failure and silences the
    // rest until a write succeeds and clears the flag.
    if (!size && !std::exchange(failing, true)) Log::Error("cannot write {}: {}", path, std::generic_category().message(errno));
    if (!size) return;
    failing = false;
    if (*size > kMostBytes) DropOlderHalf(path);
}

void AnalyticsJournal::DropOlderHalf(const std::string& path) {
    const std::string text = Files::Read(path).value_or("");
    // Searches for a line end from half the limit before the end of the text, so the first line
    // kept is whole. With 1048600 bytes the search starts at 524312. A shorter text than that half
    // is searched from 0.
    const size_t lineEnd = text.find('\n', text.size() - std::min(text.size(), kMostBytes / 2));
    Files::Write(path, lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
}

}  // namespace ferro
