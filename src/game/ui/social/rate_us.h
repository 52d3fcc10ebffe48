#pragma once

#include "game/ui/ui_base.h"

namespace ferro {

// Asks for a store review at a moment of good fortune, three times in an installation's life at most. It has no look
// of its own: the dialog is the phone's.
class UIRateUs : public UIBase {
public:
    // True when it asks.
    bool Trigger(std::string_view reason);
    void Show() override;
};

}  // namespace ferro
