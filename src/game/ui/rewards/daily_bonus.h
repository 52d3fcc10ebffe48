#pragma once

#include <optional>
#include <vector>

#include "engine/base/date_time.h"
#include "game/ui/ui_base.h"

namespace ferro {

// One reward a day from a cycling list, and the next day's at once for an ad. Days are the backend's.
class UIDailyBonus : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Hide() override;

    // The lobby's request: shows the popup soon, if a bonus is due. It comes once in a run at most.
    void Trigger();

private:
    void OnTime(bool fromBackend, DateTime time);
    Routine ShowInLobby();
    void updateUI(bool offerNextDay);
    void Collect();
    void CollectNextDay();

    Ref<Object> dayTemplate;
    std::vector<Ref<Object>> takenObjects, currentObjects;
    Ref<Button> collectBtn, collectNextDayBtn, closeBtn;

    int currentDayIndex = 0;
    bool firstRewardTaken = false;
    bool secondRewardTaken = false;
    bool checkInProgress = false;
    bool waitingForShow = false;
    std::optional<DateTime> ServerTime;
    DateTime LocalTime;  // the device's, when ServerTime arrived
};

}  // namespace ferro
