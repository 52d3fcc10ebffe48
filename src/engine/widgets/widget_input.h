#pragma once

namespace ferro {

// Hands the frame's touches, wheel and typing to the controls. Each finger belongs to the control it landed on.
class WidgetInput {
public:
    static void Dispatch();
    // A text field used this frame's back key to end its edit.
    static bool TookBackKey();
};

}  // namespace ferro
