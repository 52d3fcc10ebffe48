#pragma once

#include "platform/analytics/local_analytics.h"
#include "platform/phone/phone.h"

namespace ferro {

// Writes its events to the analytics journal, and logs what it would share.
class LocalSocial final : public Social {
public:
    explicit LocalSocial(AnalyticsJournal& journal) : events(journal, "social") {}

    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override { events.Report("activate_app", {}); }
    void LogAppEvent(std::string_view event, const EventParameters& parameters) override { events.Report(event, parameters); }
    void ShareLink(const std::string& url) override;

private:
    LocalAnalytics events;
    bool initialized = false;
};

// Logs a line in place of the dialog.
class LocalReview final : public Review {
public:
    void RequestInfo(Outcome outcome) override;
    void Launch(Outcome outcome) override;
};

// Logs a line in place of vibrating.
class LocalVibrator final : public IVibrator {
public:
    void Vibrate(int64_t milliseconds) override;
};

}  // namespace ferro
