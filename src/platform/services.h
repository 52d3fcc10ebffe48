#pragma once

#include <string>

namespace ferro {

class AdNetwork;
class AnalyticsSink;
class Backend;
class IVibrator;
class Review;
class Social;
class Store;

// The outside services of this run. The program picks them before the first frame, and they outlast a reset of the
// game. Every answer arrives later, on the main thread, exactly once.
struct Services {
    static inline std::string deviceId;
    static inline Backend* backend = nullptr;
    static inline AdNetwork* ads = nullptr;
    static inline Store* store = nullptr;
    static inline Social* social = nullptr;
    static inline Review* review = nullptr;
    static inline IVibrator* vibrator = nullptr;
    // A build may do without any of these three.
    static inline AnalyticsSink* analytics = nullptr;
    static inline AnalyticsSink* attribution = nullptr;
    static inline AnalyticsSink* purchaseAnalytics = nullptr;
};

}  // namespace ferro
