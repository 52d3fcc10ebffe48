#pragma once

#include <string>

#include "engine/base/event.h"

namespace ferro {

enum class AdFormat { Interstitial, Rewarded };

// Whether the player has to be asked for consent.
enum class ConsentState { Unknown, Applies, DoesNotApply };

// A place for ads in the ad account.
struct AdUnit {
    AdFormat format = AdFormat::Interstitial;
    std::string id;
};

// Something that happened to a unit's ad. One that is shown is Displayed, perhaps Rewarded, and then Hidden.
struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Rewarded, Hidden };
    static constexpr int kNoNetwork = -103;

    Kind kind = Kind::Loaded;
    AdUnit unit;
    int errorCode = 0;
};

// Loads and shows full-screen ads.
class AdNetwork {
public:
    // Follows every Initialize, also when no ad will ever load.
    Event<ConsentState> onInitialized;
    Event<const AdEvent&> onAdEvent;

    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& key) = 0;
    virtual void SetHasUserConsent(bool consents) = 0;
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;
    virtual void Show(const AdUnit& unit) = 0;
};

}  // namespace ferro
