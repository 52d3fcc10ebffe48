/*
 * Fills the settings from one JSON asset; every entry is read with Require, so a field added here
 * needs its entry in the asset too.
 */
#include "game/services/service_settings.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"

namespace ferro {

ServiceSettings ServiceSettings::FromAssets() {
    return ReadAs<ServiceSettings>(Assets::LoadJson("Data/Services"));
}

void ServiceSettings::Load(Fields& f) {
    f.Require("adsKey", adsKey);
    f.Require("interstitialUnitId", interstitialUnitId);
    f.Require("rewardedUnitId", rewardedUnitId);
    f.Require("profileLink", profileLink);
    f.Require("privacyPolicyLink", privacyPolicyLink);
}

}  // namespace ferro
