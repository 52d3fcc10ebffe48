#pragma once

#include <functional>

#include "platform/analytics/analytics_sink.h"

namespace ferro {

// The social network's kit: it counts app activations and events, and shares links.
class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    // `done` also runs when it has failed.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view event, const EventParameters& parameters) = 0;
    virtual void ShareLink(const std::string& url) = 0;
};

// The phone's own dialog that asks for a store review. The game never learns what the player did.
class Review {
public:
    // The error's name, or an empty text on success.
    using Outcome = std::function<void(const std::string& error)>;

    virtual ~Review() = default;

    virtual void RequestInfo(Outcome outcome) = 0;
    // After a successful RequestInfo.
    virtual void Launch(Outcome outcome) = 0;
};

class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual void Vibrate(int64_t milliseconds) = 0;
};

}  // namespace ferro
