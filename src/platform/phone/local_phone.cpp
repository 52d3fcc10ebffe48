/*
 * Logs what a phone would do, and delivers the answers through AnswerLater with a mood that is
 * always ok, so these requests never fail. An empty error text tells the caller of success.
 */
#include "platform/phone/local_phone.h"

#include "engine/base/log.h"
#include "platform/mood.h"

namespace ferro {

void LocalSocial::Initialize(std::function<void()> done) {
    AnswerLater(Mood::ok, [this, done = std::move(done)] {
        // Set first, so that `done` already finds it initialized.
        initialized = true;
        done();
    });
}

void LocalSocial::ShareLink(const std::string& url) { Log::Info("a phone would share {} now", url); }

void LocalReview::RequestInfo(Outcome outcome) {
    AnswerLater(Mood::ok, [outcome = std::move(outcome)] { outcome(""); });
}

void LocalReview::Launch(Outcome outcome) {
    Log::Info("a phone would ask for a review now");
    AnswerLater(Mood::ok, [outcome = std::move(outcome)] { outcome(""); });
}

void LocalVibrator::Vibrate(int64_t milliseconds) { Log::Info("a phone would vibrate for {} ms now", milliseconds); }

}  // namespace ferro
