/*
 * Offers the day's reward in the lobby and then a second one for an ad. Trigger drops the calls
 * that come too early and asks for the time, OnTime acts only on the backend's answer, and a
 * routine opens the popup once the lobby is on screen. Collect pays the first reward and turns the
 * popup to the second offer, which CollectNextDay pays before it closes. Collect reads ServerTime,
 * which OnTime sets before that routine starts.
 */
#include "game/ui/rewards/daily_bonus.h"

#include "engine/os/app.h"
#include "engine/os/prefs_store.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/localization/localization.h"
#include "game/profile/player_data.h"
#include "game/services/analytics.h"
#include "game/ui/rewards/ads_loading.h"
#include "game/ui/rewards/reward_tile.h"
#include "game/ui/ui_core.h"
#include "game/ui/equipment/equip_tutorial.h"

namespace ferro {
namespace {

constexpr float kLingerSeconds = 1;

}  // namespace

FERRO_COMPONENT(UIDailyBonus);

void UIDailyBonus::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("dayTemplate", dayTemplate);
    f.Bind("collectBtn", collectBtn);
    f.Bind("collectNextDayBtn", collectNextDayBtn);
    f.Bind("closeBtn", closeBtn);
}

void UIDailyBonus::Init() {
    for (const Reward& reward : Core::GameData->DailyBonusRewards) {
        Object& day = dayTemplate->Clone(dayTemplate->Parent());
        day.GetInChildren<RewardTile>()->Show(reward);
        takenObjects.emplace_back(day.Find("taken"));
        currentObjects.emplace_back(day.Find("today"));
    }
    // The template is destroyed only after the loop has cloned it. Left in place, it would stand
    // among the days as one more.
    dayTemplate->Destroy();
    collectBtn->onClick.Subscribe(this, &UIDailyBonus::Collect);
    collectNextDayBtn->onClick.Subscribe(this, [this] {
        Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "daily_bonus", [self = Ref(this)] {
            if (self) self->CollectNextDay();
        });
    });
}

// A bonus that is left lying is offered again at the next visit to the lobby.
void UIDailyBonus::Hide() {
    // With the reward not taken this clears the flag, and Trigger may ask again. Once it is taken
    // the flag stays set and blocks Trigger for the rest of the run.
    waitingForShow = firstRewardTaken;
    UIBase::Hide();
}

void UIDailyBonus::Trigger() {
    constexpr const char* kArmedAtKey = "triggeredAfter3Level";
    constexpr int kFirstLevel = 2;
    PlayerData& player = *Core::Player;
    if (checkInProgress || waitingForShow || player.Balance().Level < kFirstLevel) return;

    // The first bonus waits for one more battle, so that it does not crowd the level-up.
    const int battles = TruncateToInt(double(player.Stats().GamesPlayed));
    const int armedAt = PrefsStore::GetInt(kArmedAtKey);
    // The first call to get here stores the battle count and stops. With 7 stored, a later call
    // goes on from 8. A stored 0 counts as not armed yet.
    if (armedAt <= 0) return PrefsStore::SetInt(kArmedAtKey, battles);
    if (battles <= armedAt || Core::UI->EquipTutorial->IsActive) return;

    // Spares a request when no bonus can be due yet. The last server time is moved on by what the
    // device's clock has counted since: an answer of 12:00:00 and 90 seconds give 12:01:30. The
    // estimate can only end the call; showing the bonus takes a fresh answer.
    if (ServerTime && !player.Timers().IsDailyRewardDue(ServerTime->AddSeconds(WallClock::UtcNow().SecondsSince(LocalTime)))) return;
    checkInProgress = true;
    TimeManager::GetTime([self = Ref(this)](bool fromBackend, DateTime time) {
        if (self) self->OnTime(fromBackend, time);
    });
}

void UIDailyBonus::OnTime(bool fromBackend, DateTime time) {
    checkInProgress = false;
    // Without the backend's time nothing is offered, and as checkInProgress is already cleared, a
    // later Trigger can try again.
    if (!fromBackend) return;
    ServerTime = time;
    LocalTime = WallClock::UtcNow();
    // Set before the popup is open, so that a Trigger during the wait for the lobby does not start
    // a second routine.
    waitingForShow = Core::Player->Timers().IsDailyRewardDue(time);
    if (waitingForShow) Core::StartRoutineGlobal(ShowInLobby());
}

// The core's routines end together with the screens, so this one may keep its `this`.
Routine UIDailyBonus::ShowInLobby() {
    constexpr float kPollSeconds = 0.25f;
    while (Core::UI->State() != UIState::Lobby) co_await Seconds(kPollSeconds);
    updateUI(false);
    Show();
}

void UIDailyBonus::updateUI(bool offerNextDay) {
    const int days = int(takenObjects.size());
    // The list starts over after its last day: with 7 days and 9 rewards taken the index is 2, so
    // two days are marked as taken and the third as today's. The list must not be empty, since its
    // size is the divisor.
    currentDayIndex = Core::Player->Timers().dailyRewardsTaken % days;
    for (int day = 0; day < days; ++day) {
        takenObjects[size_t(day)]->SetActive(day < currentDayIndex);
        currentObjects[size_t(day)]->SetActive(day == currentDayIndex);
        takenObjects[size_t(day)]->Parent()->Find("dayField")->Get<Text>()->SetText(Localization::Format("daily_bonus_day", day + 1));
    }
    collectBtn->Obj().SetActive(!offerNextDay);
    collectNextDayBtn->Obj().SetActive(offerNextDay);
    closeBtn->Obj().SetActive(offerNextDay);
}

void UIDailyBonus::Collect() {
    if (std::exchange(firstRewardTaken, true)) return;
    collectBtn->SetInteractable(false);
    Core::GameData->DailyBonusRewards[size_t(currentDayIndex)].Take(true, "dailybonus", false);
    Core::Player->Timers().OnDailyRewardTaken(*ServerTime);
    // currentDayIndex still points at the day just paid, as only updateUI moves it on.
    Analytics::DailyBonusEvent(currentDayIndex);
    // The paid day stays on screen for a moment before the second offer replaces it.
    Core::WaitBefore(kLingerSeconds, [self = Ref(this)] {
        if (self) self->updateUI(true);
    });
}

void UIDailyBonus::CollectNextDay() {
    if (std::exchange(secondRewardTaken, true)) return;
    collectNextDayBtn->SetInteractable(false);
    Core::GameData->DailyBonusRewards[size_t(currentDayIndex)].Take(true, "dailybonus_withads", false);
    Core::Player->Timers().OnSecondDailyRewardTaken();
    Analytics::DailyBonusAdvEvent(currentDayIndex);
    Core::WaitBefore(kLingerSeconds, [self = Ref(this)] {
        if (self) self->Hide();
    });
}

}  // namespace ferro
