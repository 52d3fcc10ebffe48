#pragma once

#include <vector>

#include "game/progression/reward.h"
#include "game/ui/ui_base.h"

namespace ferro {

// Shows rewards one at a time. Of those that wait, the newest comes first.
class UIRewardPopup : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    using UIBase::Show;
    void Show(const Reward& reward);
    // Goes on to the next reward, and hides only after the last.
    void Hide() override;

private:
    void ShowNext();
    void LayOut(const Reward& reward);
    void ShowAmount(int number, const std::string& moneyIcon);
    void ShowNamed(Image& image, const std::string& sprite, const std::string& name);

    Ref<Image> rewardImage, moneyIconImage, leagueIcon;
    Ref<Text> numberField, itemNameField;
    Ref<Object> keyTip;
    Ref<Button> okBtn;
    Ref<Sparkles> sparkles;
    std::vector<Reward> rewardsToShow;
};

}  // namespace ferro
