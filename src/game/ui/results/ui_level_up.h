#pragma once

#include "game/ui/ui_base.h"

namespace ferro {

// Fills the experience bar by a gain, up to the next level, and hands out that level's key.
class UILevelUp : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    using UIBase::Show;
    // `level` counts from 0; `exp` is what the player had inside it before the gain.
    void Show(int level, int exp, int addExp, int expForNextLevel);

private:
    Routine Fill(int currentExp, int addExp, int expForNextLevel);
    void Celebrate();

    Ref<Text> levelField, expField;
    Ref<Image> expImage;
    Ref<Button> okButton;
    Ref<Animation> levelUpAnimation;
    Ref<Object> levelUpGlory;
    float speed = 2;  // gains a second
};

}  // namespace ferro
