#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

// One arena's mark on the notice.
struct NextArenaItem {
    Ref<Animation> animation;
    Ref<Text> stageField;
};

// Shows for three seconds after a won arena how far the run has come. It ends early when the player leaves the
// island, and it makes way for the island's signs.
class UINextArenaAlert : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;

    using UIBase::Show;
    void Show(int completeArenaIndex, int totalArenasNumber);
    void Hide() override;

private:
    void OnLateFrame(float) override;
    Routine FadeAndHide();
    void makeWayForSigns();

    std::vector<NextArenaItem> items;
    Ref<Box> room;
};

}  // namespace ferro
