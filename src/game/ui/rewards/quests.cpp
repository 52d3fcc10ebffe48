/*
 * Shows the player's daily quest pack: rows of quests, chests opened by stars, and the time left
 * until the next pack. The screen hands rows and chests their positions, and they read the pack in
 * the profile through Pack() on each draw or click. Collecting marks the quest or chest as taken,
 * pays the reward and raises a balance change, which comes back to UIQuests::Refresh and redraws
 * the screen. The second tick drives the timer and asks for new quests once the pack has run out.
 */
#include "game/ui/rewards/quests.h"

#include "engine/base/lists.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/core/global_events.h"
#include "game/core/time_manager.h"
#include "game/data/game_settings.h"
#include "game/localization/localization.h"
#include "game/profile/player_data.h"
#include "game/progression/quests_manager.h"
#include "game/ui/rewards/countdown.h"
#include "game/ui/ui_core.h"
#include "game/ui/lobby/ui_game_worlds.h"

namespace ferro {
namespace {

// Stars needed by chest index, in rising order; the last one is also the total shown beside the
// stars.
constexpr std::array<int, QuestsManager::kChests> kStarsForChest = {40, 120, 200};
constexpr const char* kRewardItem = "quest_reward";

QuestsProgress& Pack() { return Core::Player->QuestsProgress(); }

}  // namespace

FERRO_COMPONENT(DailyQuestItem);
FERRO_COMPONENT(ProgressCaseItem);
FERRO_COMPONENT(UIQuests);

void DailyQuestItem::Load(ComponentFields& f) {
    f.Bind("iconImage", iconImage);
    f.Bind("rewardImage", rewardImage);
    f.Bind("progressImage", progressImage);
    f.Bind("questBodyField", questBodyField);
    f.Bind("startField", startField);
    f.Bind("secondRewardField", secondRewardField);
    f.Bind("progressField", progressField);
    f.Bind("goBtn", goBtn);
    f.Bind("collectBtn", collectBtn);
    f.Bind("checkmarkImage", checkmarkImage);
    collectBtn->onClick.Subscribe(this, &DailyQuestItem::Collect);
    goBtn->onClick.Subscribe(this, [] { Core::UI->gameWorlds->StartTheLatestAvailableWorld(); });
}

void DailyQuestItem::Show(int packRow) {
    row = packRow;
    const DailyQuestData* quest = row < Pack().questsNumber() ? Pack().GetQuest(row) : nullptr;
    Obj().SetActive(quest);
    if (!quest) return;

    // Battle levels count from 0 inside the game and from 1 on screen.
    const int shift = quest->questType == QuestType::q_reach_level ? 1 : 0;
    const int target = quest->targetNumber + shift;
    // The shift is added in 64 bits after the clamp, so a count at INT32_MAX does not overflow.
    const int64_t value = std::clamp<int64_t>(Pack().GetQuestNumber(row), 0, INT32_MAX) + shift;
    const bool done = Pack().IsQuestDone(row);
    const bool taken = Pack().GetQuestTaken(row) == 1;
    const bool inMinutes = quest->questType == QuestType::q_be_alive_n_seconds;
    const bool isBestTime = quest->questType == QuestType::q_kill_in_the_first_n_seconds;
    const UIIcons& icons = Core::GameSettings->Icons;

    iconImage->SetSprite(icons.GetQuestIcon(quest->questType));
    // The enum's name is the text's key. Seconds become whole minutes: 300 shows as 5.
    questBodyField->SetText(Localization::Format(EnumName(quest->questType), inMinutes ? target / 60 : target));
    progressField->SetText(fmt::format("{} / {}", value, target));
    // The shift is taken off again, so level 1 of 5 on screen is 0 of 4 and an empty bar. A
    // best-time quest has no part-way fill: it goes from 0 to 1 when done.
    progressImage->SetFill(done ? 1 : isBestTime ? 0 : float(value - shift) / float(target - shift));
    startField->SetText(std::to_string(quest->progressPoints));
    rewardImage->SetSprite(icons.GetMoneyIcon(quest->reward.type));
    secondRewardField->SetText(std::to_string(quest->reward.number));
    // Exactly one of the three is on: go until the quest is done, collect until it is taken, then
    // the check mark.
    goBtn->Obj().SetActive(!done);
    collectBtn->Obj().SetActive(done && !taken);
    checkmarkImage->SetActive(done && taken);
}

void DailyQuestItem::Collect() {
    // Checked again on the click, because the pack may have changed since the row was drawn.
    if (row >= Pack().questsNumber() || !Pack().IsQuestDone(row) || Pack().GetQuestTaken(row) == 1) return;
    // Marked before the payment, so a second Collect finds the quest taken.
    Pack().SetTaken(row, 1);
    Pack().GetQuest(row)->reward.Take(false, kRewardItem, true);
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

void ProgressCaseItem::Load(ComponentFields& f) {
    f.Bind("caseImage", caseImage);
    f.Bind("rewardImage", rewardImage);
    f.Bind("starsNeededField", starsNeededField);
    f.Bind("caseLight1", caseLight1);
    f.Bind("checkMark", checkMark);
    caseAnimation = caseImage->Obj().Get<Sway>();
    // Show uses the Sway without a check, so a missing one has to fail the load.
    if (!caseAnimation) f.Fail("caseImage needs a Sway");
    Ref<Button> btn;
    f.BindOwn(btn);
    btn->onClick.Subscribe(this, &ProgressCaseItem::Take);
}

bool ProgressCaseItem::IsTaken() const { return Contains(Pack().takenCases.View(), index); }

// Chests do not wait for one another: with 130 stars, 0 and 1 can be taken in either order, and 2
// still needs 200.
bool ProgressCaseItem::CanBeTaken() const { return !IsTaken() && Pack().Progress() >= kStarsForChest.at(size_t(index)); }

void ProgressCaseItem::Show(int chestIndex) {
    index = chestIndex;
    const GameSettings& settings = *Core::GameSettings;
    caseImage->SetSprite(IsTaken() ? settings.Icons.ChestOpened : settings.Icons.ChestClosed);
    rewardImage->SetSprite(IsTaken() ? "" : settings.Chests.GetQuestRewardByI(index).icon());
    starsNeededField->SetText(std::to_string(kStarsForChest.at(size_t(index))));
    caseAnimation->SetEnabled(CanBeTaken());
    caseLight1->SetActive(CanBeTaken());
    checkMark->SetActive(IsTaken());
}

void ProgressCaseItem::Take() {
    if (!CanBeTaken()) return;
    Pack().takenCases.Edit().push_back(index);
    Core::GameSettings->Chests.GetQuestRewardByI(index).Take(false, kRewardItem, true);
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

void UIQuests::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("progressCases", progressCases);
    f.Bind("starsField", starsField);
    f.Bind("timerField", timerField);
    f.Bind("starsProgressImage", starsProgressImage);
    items = Obj().GetAllInChildren<DailyQuestItem>();
}

void UIQuests::Init() {
    GlobalEvents::onSecond.Subscribe(this, &UIQuests::updateTimer);
    Core::Player->OnChanged.Subscribe(this, &UIQuests::Refresh);
    Core::Localization->OnLanguageChanged.Subscribe(this, &UIQuests::Refresh);
}

void UIQuests::Show() {
    UIBase::Show();
    updateTimer();
    Refresh();
}

void UIQuests::updateTimer() {
    if (!Active || !Core::Time->Initialized) return;
    // Worked out anew on each call, since UpdateDailyQuests may change startTime between the two
    // uses.
    const auto secondsLeft = [] { return QuestsManager::kPackSeconds - TimeManager::serverTime().SecondsSince({Pack().startTime}); };
    if (secondsLeft() <= 0) Core::Quests->UpdateDailyQuests(Pack());
    const Countdown left(secondsLeft());
    timerField->SetText(fmt::format("{}:{:02}:{:02}", left.hours, left.minutes, left.seconds));
}

void UIQuests::Refresh() {
    if (!Active) return;
    for (size_t i = 0; i < items.size(); ++i) items[i]->Show(int(i));
    for (size_t i = 0; i < progressCases.size(); ++i) progressCases[i]->Show(int(i));
    const int total = Pack().TotalProgress();
    starsField->SetText(fmt::format("{}/{}", Pack().Progress(), kStarsForChest.back()));
    // A pack without any progress to earn shows an empty bar instead of dividing by zero.
    starsProgressImage->SetFill(total > 0 ? float(Pack().Progress()) / float(total) : 0);
}

}  // namespace ferro
