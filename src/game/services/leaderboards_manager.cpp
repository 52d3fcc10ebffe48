/*
 * Counts battles and kills in stored counters and sends them to the backend in batches. Each
 * battle is added first, then SaveStatistic decides whether a batch is due and keeps a snapshot of
 * what it sends in `upload`. On success Settle takes just that snapshot off the counters, so
 * battles finished in between wait for the next batch. Requests made during an upload queue up in
 * it and are run again afterwards.
 */
#include "game/services/leaderboards_manager.h"

#include "engine/base/log.h"
#include "engine/os/prefs_store.h"
#include "game/core/core.h"
#include "game/core/time_stamp.h"
#include "game/profile/player_data.h"
#include "platform/services.h"

namespace ferro {
namespace {

// What has been counted since the last successful upload.
constexpr const char* kKillsSum = "stat_killssum";
constexpr const char* kKillsMax = "stat_killsmax";
constexpr const char* kGamesPlayed = "stat_gamesplayed";
// Set only after a successful upload, so a failed batch may be tried again without waiting another
// day.
const TimeStamp kLastUpload("iruwetnu47t67435353dddd");

void AddTo(const char* key, int amount) {
    int counter = PrefsStore::GetInt(key);
    AddCapped(counter, amount);
    PrefsStore::SetInt(key, counter);
}

bool IsUploadDue(bool force) {
    constexpr int kBattlesPerBatch = 21;
    const int battles = PrefsStore::GetInt(kGamesPlayed);
    if (!Services::backend->IsLoggedIn()) return false;
    // Without `force` both conditions must hold: 30 battles within five hours wait, and so do 5
    // battles after three days. With it, one battle is enough, and none means there is nothing to
    // send.
    return force ? battles >= 1 : battles >= kBattlesPerBatch && kLastUpload.Age() >= DateTime::kTicksPerDay;
}

}  // namespace

void LeaderboardsManager::UpdateBattleStatistics(int kills) {
    AddTo(kKillsSum, kills);
    PrefsStore::SetInt(kKillsMax, std::max(PrefsStore::GetInt(kKillsMax), kills));
    AddTo(kGamesPlayed, 1);
    // Has to precede SaveStatistic: an upload started there already includes this battle, which
    // must not count as a later one too.
    if (upload) upload->laterKillsMax = std::max(upload->laterKillsMax, kills);
    SaveStatistic({}, false);
}

void LeaderboardsManager::SaveStatistic(std::function<void()> callback, bool force) {
    if (upload) return upload->waiting.push_back({std::move(callback), force});
    // When nothing is due the callback runs at once, inside this call.
    if (!IsUploadDue(force)) return callback ? callback() : void();

    const int sum = PrefsStore::GetInt(kKillsSum);
    const int best = PrefsStore::GetInt(kKillsMax);
    upload = std::make_shared<Upload>(Upload{sum, PrefsStore::GetInt(kGamesPlayed), 0, {}});
    // The kills are those since the last successful upload, not lifetime totals.
    const Backend::Statistics statistics = {{"Weapon", Core::Player->CurrentWeapon()}, {"Kills", sum}, {"KillsWeekly", sum}, {"MaxKills", best}, {"MaxKillsWeekly", best}};
    Services::backend->UpdateStatistics(statistics, [self = Ref(this), sent = upload, callback](const auto& answer) {
        // The counters outlive a reset of the game, so they are settled even when this manager is gone.
        answer.value ? Settle(*sent) : Log::Error("{}", answer.error);
        if (!self) return;
        // Cleared before the callbacks, so that a save asked for by one of them can start a new
        // upload and does not queue in the finished one.
        self->upload.reset();
        if (callback) callback();
        // The first request that is due starts an upload, and those after it queue in that one.
        for (const Request& request : sent->waiting) self->SaveStatistic(request.callback, request.force);
    });
}

// Subtracts and does not zero. If 40 kills in 21 battles were sent and a battle with 5 kills ended
// meanwhile, the stored 45 and 22 become 5 and 1, and the maximum becomes 5.
void LeaderboardsManager::Settle(const Upload& sent) {
    PrefsStore::SetInt(kKillsSum, PrefsStore::GetInt(kKillsSum) - sent.killsSum);
    PrefsStore::SetInt(kGamesPlayed, PrefsStore::GetInt(kGamesPlayed) - sent.gamesPlayed);
    PrefsStore::SetInt(kKillsMax, sent.laterKillsMax);
    kLastUpload.SetToNow();
}

void LeaderboardsManager::LoadTop(Board board, Reply<LeaderboardRows> reply) {
    if (!Services::backend->IsLoggedIn()) return reply({});
    // The enumerator's own name is sent, so renaming a Board value changes which board is asked
    // for.
    Services::backend->GetLeaderboard(std::string(EnumName(board)), kTopRows, std::move(reply));
}

void LeaderboardsManager::LoadMyself(Board board, Reply<LeaderboardRows> reply) {
    if (!Services::backend->IsLoggedIn()) return reply({});
    Services::backend->GetOwnLeaderboardRow(std::string(EnumName(board)), std::move(reply));
}

}  // namespace ferro
