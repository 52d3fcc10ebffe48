/*
 * Turns game events into named lists of parameters and passes them to the analytics service and,
 * when it is ready, to the social one. Every public method builds its own list and ends in
 * sendEvent, which adds the shared parameters and does the sending. Battle events also carry the
 * player's loadout. The player must exist before an event is sent, because sendEvent reads the
 * saved balance through it. Event names and keys are what the services receive, so renaming one
 * splits its data from what came before.
 */
#include "game/services/analytics.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/os/app.h"
#include "engine/scene/clock.h"
#include "game/core/core.h"
#include "game/monetization/ads_manager.h"
#include "game/profile/player_data.h"
#include "platform/phone/phone.h"
#include "platform/services.h"

namespace ferro {
namespace {

// Copies the text, so the parameter may outlive the string it was made from.
EventParameter Param(const char* key, std::string_view text) { return {key, std::string(text)}; }

// Whole numbers only: a double passed here would lose its fraction, so prices are written as a
// plain pair instead.
EventParameter Param(const char* key, int64_t number) { return {key, number}; }

// Sent as the words True and False, not as a number.
EventParameter OnlineMode(bool isOnline) { return Param("online_mode", isOnline ? "True" : "False"); }

EventParameter AdType(AdsPlacement adsType) { return Param("ad_type", EnumName(adsType)); }

// Events can be sent before the ads manager exists; the connection is then reported as unknown.
EventParameter Connection() { return Param("connection", Core::Ads ? Core::Ads->ConnectionState : AdsManager::kConnectionUnknown); }

int PlayerLevel() { return Core::Player->BalanceSave.View().Level; }

// Takes the list by value and appends to it, so an event's own parameters come first and the
// caller's list is untouched.
EventParameters WithLoadout(EventParameters parameters) {
    using enum PlayerEquipSlotType;
    PlayerData& player = *Core::Player;
    const auto name = [&](PlayerEquipSlotType slot) {
        const auto item = player.Equipment().GetItem(slot);
        // An empty slot is sent as a word, so the key is present in every battle event.
        return item ? item->GetItemName() : "none";
    };
    const auto level = [&](PlayerEquipSlotType slot) {
        const auto item = player.Equipment().GetItem(slot);
        // An item's level 0 is sent as 1, which leaves 0 to mean an empty slot.
        return item ? item->GetLevel() + 1 : 0;
    };
    // Weapon and skin ids go out as text, so they read as labels and not as amounts to add up.
    parameters.insert(parameters.end(), {Param("weapon", std::to_string(player.CurrentWeapon())), Param("skin", std::to_string(player.CurrentSkin())),
        Param("battle_count", player.Stats().GamesPlayed), Param("armor", name(armor)), Param("ring1", name(ring1)), Param("ring2", name(ring2)),
        Param("weapon_level", level(weapon)), Param("skin_level", int64_t{0}), Param("armor_level", level(armor)), Param("ring1_level", level(ring1)), Param("ring2_level", level(ring2))});
    return parameters;
}

}  // namespace

void Analytics::sendEvent(Text name, EventParameters parameters, bool buffered) {
    // The level is left out while there is no saved balance to read. It is added before either
    // service is called, so both receive it.
    if (Core::Player->BalanceSave.Exists()) parameters.push_back(Param("account_level", PlayerLevel()));
    if (Services::analytics) {
        // Added to the shared list, so the social service receives it as well, but only when the
        // analytics service is present.
        parameters.push_back(Param("ab_group", "release"));
        try {
            Services::analytics->Report(name, parameters);
            // `buffered` asks for a flush right after the report, so that the event does not wait
            // in a queue. Tutorial steps and battle starts use it.
            if (buffered) Services::analytics->Flush();
        } catch (const std::exception& error) {
            // A failed report is logged and goes no further, so the caller carries on and the
            // social service still gets its turn.
            Log::Error("Error while sending custom event {}", error.what());
        }
    }
    if (Services::social && Services::social->IsInitialized()) Services::social->LogAppEvent(name, parameters);
}

void Analytics::LoginEvent() { sendEvent("login", {Param("version", App::Version())}); }

// The time is the game clock rounded to whole seconds. Flushed at once, which keeps the step if
// the player quits during the tutorial.
void Analytics::TutorialStepEvent(Text step) { sendEvent("tutorial", {Param("step_name", step), Param("time_from_session_start", RoundToInt(Clock::Now()))}, true); }

void Analytics::GetLevel(int level) { sendEvent("get_level", {Param("level", level)}); }

void Analytics::GameLoaded(Text mode) { sendEvent("game_loaded", {Param("mode", mode)}); }

// Reads the balance with no check of its own, so it should be sent only once the balance is
// loaded.
void Analytics::GameFailed(int type) { sendEvent("game_failed", {Param("level", PlayerLevel()), Param("type", type)}); }

// Flushed before the battle begins, so a start is not lost if the game is closed in the middle of
// it.
void Analytics::GameStarted(Text gameMode, bool isOnline) { sendEvent("player_battle_start", WithLoadout({Param("game_mode", gameMode), OnlineMode(isOnline)}), true); }

void Analytics::GameFinished(Text gameMode, bool isOnline, int inGameLevel, int place, int kills, float duration) {
    // The level reached inside the match goes under its own key, apart from the account level that
    // sendEvent adds. The loadout is read at the moment of sending, not as it was at the start.
    sendEvent("player_battle_finish", WithLoadout({Param("game_mode", gameMode), OnlineMode(isOnline), Param("time", RoundToInt(duration)), Param("ingame_level", inGameLevel), Param("kills", kills), Param("place", place)}));
}

void Analytics::SendSkillUpgrade(Text skillName, Text gameMode, bool isOnline, int inGameLevel, int64_t battleCount) {
    // Here the battle count comes from the caller, while the battle events take it from the
    // player's statistics.
    sendEvent("skill_upgrade", {Param("skill_name", skillName), Param("game_mode", gameMode), OnlineMode(isOnline), Param("ingame_level", inGameLevel), Param("battle_count", battleCount)});
}

void Analytics::SendDeathEvent(int arenaId) { sendEvent("death", {Param("arena_id", arenaId)}); }

void Analytics::SendArenaComplete(int arenaId, int worldId, int leagueId) {
    sendEvent("arena_complete", {Param("arena_id", arenaId), Param("world_id", worldId), Param("league_id", leagueId)});
}

void Analytics::AddMoney(MoneyType type, int64_t number, Text source) {
    // The level goes out under player_level here and again as account_level from sendEvent.
    sendEvent("add_money", {Param("type", EnumName(type)), Param("number", number), Param("source", source), Param("player_level", PlayerLevel())});
}

void Analytics::SoftCurrency(Text category, Text item_id, int64_t number) {
    // The currency is told by the event's name, so there is no type among the parameters.
    sendEvent("soft_currency", {Param("category", category), Param("item_id", item_id), Param("value", number)});
}

void Analytics::HardCurrency(Text category, Text item_id, int64_t number) {
    sendEvent("hard_currency", {Param("category", category), Param("item_id", item_id), Param("value", number)});
}

void Analytics::UnlockSkin(int skinId, Text source, int playerLevel, int totalSkinsNumber) {
    // The level and the number of skins are the caller's, so they show the moment it chose to read
    // them.
    sendEvent("unlock_skin", {Param("skin_id", skinId), Param("source", source), Param("player_level", playerLevel), Param("total_skins_number", totalSkinsNumber)});
}

void Analytics::OpenChest(Text chestName, Text currency, int value, Text itemType, Text rewardItems) {
    // Two of these keys are spelled unlike the others, and they must stay as they are to match
    // earlier events.
    sendEvent("open_chest", {Param("name", chestName), Param("currency", currency), Param("value", value), Param("itemType", itemType), Param("rewardItem", rewardItems)});
}

void Analytics::DailyBonusEvent(int rewardIndex) { sendEvent("daily_reward_simple", {Param("reward_index", rewardIndex)}); }

// Same key as the plain daily bonus; only the event's name tells the two apart.
void Analytics::DailyBonusAdvEvent(int rewardIndex) { sendEvent("daily_reward_ads", {Param("reward_index", rewardIndex)}); }

void Analytics::FacebookShareEvent(Text postId, Text item) { sendEvent("facebook_share", {Param("post_id", postId), Param("item", item)}); }

void Analytics::SendPaymentEvent(Text inapp_id, Text currency, double local_price, Text transaction_id) {
    // The price is built without Param to stay a double: through the whole-number overload 4.99
    // would become 4.
    sendEvent("payment_succeed", {Param("inapp_id", inapp_id), Param("currency", currency), {"price", local_price}, Param("transaction_id", transaction_id)});
}

void Analytics::SendVideoAdsRequest(bool isReady, Text placement, AdsPlacement adsType) {
    // Sent for an ad that is not ready too, so the share of requests that could be served can be
    // worked out.
    sendEvent("video_ads_available", {Param("result", isReady ? "success" : "not_available"), AdType(adsType), Param("placement", placement), Connection()});
}

void Analytics::SendVideoAdsStartWatching(Text placement, AdsPlacement adsType, bool result) {
    sendEvent("video_ads_started", {AdType(adsType), Param("placement", placement), Connection(), Param("result", result ? "success" : "canceled")});
}

void Analytics::SendVideoAdsWatched(Text placement, AdsPlacement adsType) {
    // Carries no result, unlike the start event, because the event itself means that the video was
    // watched.
    sendEvent("video_ads_watch", {AdType(adsType), Param("placement", placement), Connection()});
}

}  // namespace ferro
