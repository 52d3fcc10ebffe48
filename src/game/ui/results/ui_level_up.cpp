/*
 * Animates an experience gain and gives out the rewards of a new level. ProfileNews announces the
 * gain, Show sets the starting state, and Fill moves the bar frame by frame and calls Celebrate if
 * the bar gets full. The OK button is disabled during the filling, so it cannot close the popup
 * before the rewards are given.
 */
#include "game/ui/results/ui_level_up.h"

#include "engine/anim/animation.h"
#include "engine/scene/clock.h"
#include "game/profile/profile_news.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(UILevelUp);

void UILevelUp::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("levelField", levelField);
    f.Bind("expField", expField);
    f.Bind("expImage", expImage);
    f.Bind("okButton", okButton);
    f.Bind("levelUpAnimation", levelUpAnimation);
    f.Bind("levelUpGlory", levelUpGlory);
    f("speed", speed);
}

void UILevelUp::Init() {
    okButton->onClick.Subscribe(this, &UILevelUp::Hide);
    ProfileNews::onExpGain.Subscribe(
        this, [this](int level, int exp, int gain, int needed) { Show(level, exp, gain, needed); });
}

void UILevelUp::Show(int level, int exp, int addExp, int expForNextLevel) {
    levelField->SetText(Localization::Format("ingame_level", level + 1));
    ShowProgress(*expImage, *expField, exp, expForNextLevel);
    SetShown(false, levelUpGlory);
    Show();
    // A new gain replaces one still filling, so that two routines do not move the same bar.
    StopAllRoutines();
    // Without a gain no Fill runs to enable the button, so it has to be usable at once.
    okButton->SetInteractable(addExp <= 0);
    if (addExp > 0) StartRoutine(Fill(exp, addExp, expForNextLevel));
}

Routine UILevelUp::Fill(int currentExp, int addExp, int expForNextLevel) {
    // The bar stops at the level's end: 80 of 100 with a gain of 50 fills to 100.
    const int targetExp = std::clamp(currentExp + addExp, 0, expForNextLevel);
    co_await Seconds(0.5f);
    PlaySound(UISound::AddExp);
    while (currentExp < targetExp) {
        co_await NextFrame();
        // A step is at least 1, so the loop ends, and at most what is left. At speed 2, a gain of
        // 100 and a frame of 0.02 seconds move it by 4.
        currentExp += std::clamp(RoundToInt(speed * Clock::Delta() * float(addExp)), 1, targetExp - currentExp);
        ShowProgress(*expImage, *expField, currentExp, expForNextLevel);
    }
    okButton->SetInteractable(true);
    if (currentExp >= expForNextLevel) Celebrate();
}

void UILevelUp::Celebrate() {
    constexpr int kGoldKeyEvery = 5;
    // Levels are stored from 0: a stored 4 is shown as 5 and earns Key2, a stored 5 earns Key1.
    const int shownLevel = Core::Player->Balance().Level + 1;
    Reward(shownLevel % kGoldKeyEvery == 0 ? RewardType::Key2 : RewardType::Key1, 1).Take(true, "level_up_key", false);
    if (const EnergyData& energy = Core::GameSettings->Energy; energy.EnableEnergy) {
        Reward(RewardType::Energy, energy.LevelUpReward).Take(true, "level_up_energy", false);
    }
    levelField->SetText(Localization::Format("ingame_level", shownLevel));
    SetShown(true, levelUpGlory);
    levelUpAnimation->Play("LevelUp");
    PlaySound(UISound::LevelUp);
}

}  // namespace ferro
