/*
 * Decides whether a limited-time bundle can be offered and how long it still runs. The offer's
 * record is loaded data, while its start time and the mark that it was pushed are stored under
 * keys built from its id, so an offer that gets a new id starts afresh. CanBeShown only reads the
 * clock; it takes a call with createStartTimeIfNotExist to start it.
 */
#include "game/monetization/offers_data.h"

#include "engine/os/app.h"
#include "engine/os/prefs_store.h"
#include "game/core/core.h"
#include "game/core/time_stamp.h"
#include "game/data/game_data.h"
#include "game/data/table_tools.h"
#include "game/profile/player_data.h"

namespace ferro {
namespace {

std::string PushedKey(int id) { return fmt::format("offer_agressive_{}", id); }

}  // namespace

void OfferData::Load(Fields& f) {
    f.Require("id", id);
    ReadFilled(f, "rewards", rewards);
    f.Require("productId", productId);
    f("levelLock", levelLock);
    f("worldLock", worldLock);
    ReadPositive(f, "secondsTimer", secondsTimer);
}

bool OfferData::IsShownAgressive() const { return PrefsStore::HasKey(PushedKey(id)); }

void OfferData::SetIsShownAgressive(bool shown) const { shown ? PrefsStore::SetInt(PushedKey(id), 1) : PrefsStore::DeleteKey(PushedKey(id)); }

bool OfferData::CanBeShown() const {
    PlayerData& player = *Core::Player;
    if (!player.Initialized) return false;
    const WorldData* world = Core::GameData->Worlds.GetWorld(worldLock);
    if (world && !player.IsArenaUnlocked(world->arenas.front().id)) return false;
    for (const Reward& reward : rewards) {
        // One hero that is already owned hides the whole bundle, even if its other rewards are
        // new.
        if (reward.type == RewardType::SkinUnlock && player.HasSkin(reward.valueInt)) return false;
    }
    // Passing false keeps this check from starting the countdown. An offer not yet started has its
    // full time left.
    return player.Balance().Level >= levelLock && GetTimeLeft(false) > 0 && !player.Stats().IsProductPurchased(productId);
}

int64_t OfferData::GetTimeLeft(bool createStartTimeIfNotExist) const {
    const DateTime start{GetOfferStartTime(createStartTimeIfNotExist)};
    // With secondsTimer 60 and a start 40 seconds ago, the result is 20 seconds in ticks; after 70
    // seconds it is minus 10.
    return start.AddSeconds(double(secondsTimer)).ticks - WallClock::UtcNow().ticks;
}

int64_t OfferData::GetOfferStartTime(bool createStartTimeIfNotExist) const {
    const TimeStamp start(fmt::format("offer_time_{}", id));
    if (start.IsSet()) return start.Get();
    if (createStartTimeIfNotExist) start.SetToNow();
    // Without a stored start the answer is the present moment, whether or not it was just stored.
    return WallClock::UtcNow().ticks;
}

void OffersData::Load(Fields& f) { ReadUnique(f, "all", all, &OfferData::id); }

const OfferData* OffersData::GetOffer(int id) const { return FindBy(all, &OfferData::id, id); }

bool OffersData::HasOfferWithProduct(std::string_view productId) const { return FindBy(all, &OfferData::productId, productId); }

}  // namespace ferro
