#pragma once

#include "platform/analytics/analytics_sink.h"

namespace ferro {

// "analytics.jsonl" in the data folder: a line for each report, whole or not at all. When it grows too large, its older
// half is dropped. A line that cannot be written is lost, and the first of a run of such lines is logged.
class AnalyticsJournal {
public:
    static constexpr size_t kMostBytes = 1 << 20;

    void Append(std::string_view sink, std::string_view event, const EventParameters& parameters);

private:
    void DropOlderHalf(const std::string& path);

    bool failing = false;
};

// Writes its events to the journal, under its name.
class LocalAnalytics final : public AnalyticsSink {
public:
    LocalAnalytics(AnalyticsJournal& journal, const char* name) : journal(journal), name(name) {}

    void Report(std::string_view event, const EventParameters& parameters) override { journal.Append(name, event, parameters); }
    // The journal holds nothing back.
    void Flush() override {}

private:
    AnalyticsJournal& journal;
    const char* name;
};

}  // namespace ferro
