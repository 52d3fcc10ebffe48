#pragma once

#include <string>

namespace ferro {

class Fields;

// The keys and addresses of the game's accounts with outside services, from Data/Services.json.
struct ServiceSettings {
    std::string adsKey, interstitialUnitId, rewardedUnitId;
    std::string privacyPolicyLink;
    std::string profileLink;  // the publisher's page, for the follow button

    static ServiceSettings FromAssets();
    void Load(Fields& f);
};

}  // namespace ferro
