#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

class Sway;

// One quest of the pack.
class DailyQuestItem : public Component {
public:
    void Load(ComponentFields& f) override;
    // Shows this row of the player's pack, or hides when there is no such quest.
    void Show(int packRow);

private:
    void Collect();

    Ref<Image> iconImage, rewardImage, progressImage;
    Ref<Text> questBodyField, startField, secondRewardField, progressField;
    Ref<Button> goBtn, collectBtn;
    Ref<Object> checkmarkImage;
    int row = 0;
};

// One of the chests that claimed quests' stars open.
class ProgressCaseItem : public Component {
public:
    void Load(ComponentFields& f) override;
    void Show(int chestIndex);

private:
    bool IsTaken() const;
    bool CanBeTaken() const;
    void Take();

    Ref<Sway> caseAnimation;
    Ref<Image> caseImage, rewardImage;
    Ref<Text> starsNeededField;
    Ref<Object> caseLight1, checkMark;
    int index = 0;
};

// The daily quests, their star chests and the time to the next pack.
class UIQuests : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;

private:
    void updateTimer();
    void Refresh();

    std::vector<Ref<DailyQuestItem>> items;
    std::vector<Ref<ProgressCaseItem>> progressCases;
    Ref<Text> starsField, timerField;
    Ref<Image> starsProgressImage;
};

}  // namespace ferro
