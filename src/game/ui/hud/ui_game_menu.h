#pragma once

#include "game/ui/ui_base.h"

namespace ferro {

// The menu of a match. The match goes on behind it.
class UIGameMenu : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;

private:
    void AskToLeave();

    Ref<Button> btnSettings, btnQuit, btnContinue, btnBackground;
};

}  // namespace ferro
