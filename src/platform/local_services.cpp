#include "platform/local_services.h"

#include "platform/services.h"

namespace ferro {

LocalServices::LocalServices() {
    // The local backend lives on the device, so it only ever meets this one.
    Services::deviceId = "this-device";
    Services::backend = &backend;
    Services::ads = &ads;
    Services::store = &store;
    Services::social = &social;
    Services::review = &review;
    Services::vibrator = &vibrator;
    Services::analytics = &analytics;
    Services::attribution = &attribution;
    Services::purchaseAnalytics = &purchases;
}

LocalServices::~LocalServices() {
    Services::backend = nullptr;
    Services::ads = nullptr;
    Services::store = nullptr;
    Services::social = nullptr;
    Services::review = nullptr;
    Services::vibrator = nullptr;
    Services::analytics = Services::attribution = Services::purchaseAnalytics = nullptr;
}

}  // namespace ferro
