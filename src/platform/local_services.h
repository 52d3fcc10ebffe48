#pragma once

#include "platform/ads/local_ads.h"
#include "platform/analytics/local_analytics.h"
#include "platform/backend/local_backend.h"
#include "platform/phone/local_phone.h"
#include "platform/store/local_store.h"

namespace ferro {

// A stand-in for every outside service: nothing leaves the device and no money moves. While it exists, Services
// points at them. Make it after the engine, and run no frame once it is gone.
class LocalServices {
public:
    LocalServices();
    LocalServices(const LocalServices&) = delete;
    ~LocalServices();

    LocalBackend backend;
    LocalAds ads;
    LocalStore store;

private:
    AnalyticsJournal journal;
    LocalAnalytics analytics{journal, "analytics"};
    LocalAnalytics attribution{journal, "attribution"};
    LocalAnalytics purchases{journal, "purchases"};
    LocalSocial social{journal};
    LocalReview review;
    LocalVibrator vibrator;
};

}  // namespace ferro
