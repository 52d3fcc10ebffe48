#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

// The miner's chest and its claim button; or, while no miner works, the offer to hire one.
class UIMiner : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;

private:
    void Refresh();

    Ref<Object> paidContainer, unpaidContainer, chestHand;
    Ref<Button> claimReward;
    Ref<Text> rewardInChestField, timerField, termsField;
    Ref<Image> progress, chestImage;
    std::array<std::string, 4> chestSprites;  // from the emptiest to the fullest
};

// What the VIP pass gives, and its store button for as long as it is not owned.
class UIVip : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;

private:
    void Refresh();

    Ref<Object> buyBtn, owned;
};

}  // namespace ferro
