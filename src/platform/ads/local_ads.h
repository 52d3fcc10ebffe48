#pragma once

#include <set>

#include "platform/ads/ad_network.h"
#include "platform/mood.h"

namespace ferro {

// Shows a placeholder card in place of an ad.
class LocalAds final : public AdNetwork {
public:
    Mood mood = Mood::ok;
    bool consentApplies = false;  // nothing leaves the device

    void Initialize(const std::string& key) override;
    void SetHasUserConsent(bool) override {}
    void Load(const AdUnit& unit) override;
    bool IsReady(const AdUnit& unit) const override { return mood != Mood::down && loaded.contains(unit.id); }
    void Show(const AdUnit& unit) override;

private:
    void Tell(AdEvent event);

    std::set<std::string> loaded;
};

}  // namespace ferro
