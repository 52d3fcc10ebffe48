#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

// One arena's mark on the notice.
struct NextArenaItem {
    Ref<Animation> animation;
    Ref<Text> stageField;
};

// Shows for three seconds after a won arena how far the run has come.
class UINextArenaAlert : public UIBase {
public:
    void Load(ComponentFields& f) override;

    using UIBase::Show;
    void Show(int completeArenaIndex, int totalArenasNumber);

private:
    Routine FadeAndHide();

    std::vector<NextArenaItem> items;
};

}  // namespace ferro
