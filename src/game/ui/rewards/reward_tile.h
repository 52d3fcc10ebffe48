#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets_fwd.h"

namespace ferro {

class Reward;

// Shows one reward: a currency with its amount, or an item or hero in the frame of its quality.
class RewardTile : public Component {
public:
    void Load(ComponentFields& f) override;
    void Show(const Reward& reward);

private:
    Ref<Image> frame, itemIcon, moneyIcon;
    Ref<Text> amount;
};

}  // namespace ferro
