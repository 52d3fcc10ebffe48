#pragma once

#include <cstdint>

#include "game/progression/reward.h"

namespace ferro {

// A bundle that is sold once, for a limited time. Its timer starts when a countdown first shows it.
struct OfferData {
    int id = 0;
    std::vector<Reward> rewards;
    std::string productId;
    int levelLock = 0;
    int worldLock = 0;  // this world must be open, if there is one with the id
    int64_t secondsTimer = 0;

    void Load(Fields& f);

    // Whether it has been pushed at the player as a popup.
    bool IsShownAgressive() const;
    void SetIsShownAgressive(bool shown) const;

    bool CanBeShown() const;
    // In ticks; negative once the offer is over.
    int64_t GetTimeLeft(bool createStartTimeIfNotExist) const;
    int64_t GetOfferStartTime(bool createStartTimeIfNotExist) const;
};

struct OffersData {
    std::vector<OfferData> all;

    void Load(Fields& f);

    const OfferData* GetOffer(int id) const;
    bool HasOfferWithProduct(std::string_view productId) const;
};

}  // namespace ferro
