/*
 * Plays the part of an ad network with a placeholder card. Load puts a unit's id in the loaded
 * set, Show takes it out again and opens the card, and the outcome reaches listeners through
 * onAdEvent. The replies go through AnswerLater, with the current mood or with Mood::ok.
 */
#include "platform/ads/local_ads.h"

#include "platform/overlays.h"

namespace ferro {

// The game's start waits for this report, so it is prompt whatever the mood.
void LocalAds::Initialize(const std::string&) {
    loaded.clear();
    AnswerLater(Mood::ok, [this] { onInitialized.Raise(consentApplies ? ConsentState::Applies : ConsentState::DoesNotApply); });
}

void LocalAds::Load(const AdUnit& unit) {
    AnswerLater(mood, [this, unit] {
        // The mood is read again as the answer is given, since it may have changed after the
        // request.
        if (mood == Mood::down) return onAdEvent.Raise({AdEvent::Kind::LoadFailed, unit, AdEvent::kNoNetwork});
        loaded.insert(unit.id);
        onAdEvent.Raise({AdEvent::Kind::Loaded, unit});
    });
}

void LocalAds::Show(const AdUnit& unit) {
    if (!IsReady(unit) || AdCard::IsOpen()) return Tell({AdEvent::Kind::DisplayFailed, unit});
    // One load serves one showing: the unit has to be loaded again before the next.
    loaded.erase(unit.id);
    Tell({AdEvent::Kind::Displayed, unit});
    AdCard::Open([this, unit](bool watched) {
        // Rewarded goes out before Hidden, so a listener that finishes on Hidden already knows of
        // the reward.
        if (watched && unit.format == AdFormat::Rewarded) Tell({AdEvent::Kind::Rewarded, unit});
        Tell({AdEvent::Kind::Hidden, unit});
    });
}

void LocalAds::Tell(AdEvent event) {
    AnswerLater(Mood::ok, [this, event] { onAdEvent.Raise(event); });
}

}  // namespace ferro
