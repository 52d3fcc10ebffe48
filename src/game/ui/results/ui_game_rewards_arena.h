#pragma once

#include "game/ui/results/run_rewards.h"
#include "game/ui/ui_base.h"

namespace ferro {

// Closes a world run: pays its rewards, offers an ad that multiplies them, and leads on.
class UIGameRewardsArena : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;

private:
    struct RewardFields {
        Ref<Text> soft, exp, portal;

        void Show(const RunRewards& rewards) const;
    };

    RunRewards::Run MeasureRun() const;
    void ShowRun(const RunRewards::Run& run);
    void CountRun(const RunRewards::Run& run) const;
    void Pay(const RunRewards& amounts, std::string_view item);
    void collect();
    void onAdWatched();
    Routine ShowRoutesAfterExp();
    void HideRoutes();
    void ShowRoutes();
    void updateEnergyColor();
    void onRestart();

    Ref<Button> btnWatchAds, btnHome, btnRestart, btnNewWorldUnlocked, btnOpenChestSoft, btnOpenChestHard;
    RewardFields plainFields, adsFields;
    Ref<Text> timeValueField, killsValueField, levelValueField, skinsBonusValueField, getXField, energyForRestartField;
    Ref<Object> victoryTitle, defeatTitle;

    RunRewards total;
    bool adsCollected = false;
    bool collected = false;
    bool levelUp = false;       // the last experience added raised the player's level
    bool firstLevelUp = false;  // the player was at level 0 when the screen opened
};

}  // namespace ferro
