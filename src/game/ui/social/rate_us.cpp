/*
 * Decides when to ask the player for a store review, and runs the request in two steps. Trigger
 * checks the level, the time and the stored count of earlier asks, moves that count on and calls
 * Show. Show first requests the review info, and launches the dialog only when that came back
 * without an error.
 */
#include "game/ui/social/rate_us.h"

#include <array>

#include "engine/base/log.h"
#include "engine/os/prefs_store.h"
#include "engine/scene/clock.h"
#include "game/core/core.h"
#include "game/profile/player_data.h"
#include "platform/phone/phone.h"
#include "platform/services.h"

namespace ferro {

FERRO_COMPONENT(UIRateUs);

bool UIRateUs::Trigger(std::string_view reason) {
    constexpr const char* kAskedKey = "rateusShowNumber";
    constexpr int kFirstLevel = 2;
    constexpr double kQuietSeconds = 20;
    constexpr std::array kBattlesBeforeAsk = {0, 5, 20};
    if (Core::Player->Balance().Level < kFirstLevel || PrefsStore::GetInt("rateusgood") == 1 || Clock::Now() <= kQuietSeconds) return false;
    // The stored count picks the threshold: with "1" stored the loop skips 0 and stops at 1, so 5
    // games must have been played. With "3" stored no entry matches and the answer stays false.
    for (size_t asked = 0; asked < kBattlesBeforeAsk.size(); ++asked) {
        if (PrefsStore::GetString(kAskedKey, "0") != std::to_string(asked)) continue;
        if (Core::Player->Stats().GamesPlayed < kBattlesBeforeAsk[asked]) return false;
        // Counted before the request is made, so an ask that ends in an error is used up too.
        PrefsStore::SetString(kAskedKey, std::to_string(asked + 1));
        Log::Info("asking for a review: {}", reason);
        Show();
        return true;
    }
    return false;
}

void UIRateUs::Show() {
    Services::review->RequestInfo([](const std::string& requestError) {
        if (!requestError.empty()) return Log::Info("review 1 error: {}", requestError);
        Services::review->Launch([](const std::string& launchError) {
            if (!launchError.empty()) Log::Info("review 2 error: {}", launchError);
        });
    });
}

}  // namespace ferro
