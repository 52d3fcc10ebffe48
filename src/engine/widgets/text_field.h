#pragma once

#include "engine/widgets/controls.h"

namespace ferro {

class Text;

// One line that the player can type into, shown by a Text without markup. Enter, the back key or a touch elsewhere
// ends the edit.
class TextField final : public Control {
public:
    // The field that is being edited, if any.
    static TextField* Focused() { return focused; }

    void Load(ComponentFields& f) override;
    void Paint(Painter& painter, Vec2 size) override;
    void OnRelease(bool tapped) override;

    const std::string& Value() const;
    void SetText(std::string_view text);
    // An edit starts with the whole text selected, so that typing replaces it.
    void BeginEdit();
    void EndEdit();
    // UTF-8, with '\b' for backspace and '\n' for enter.
    void Type(std::string_view typed);

    Event<const std::string&> onEndEdit;

private:
    void OnCreate() override;
    void OnDisable() override { EndEdit(); }

    static inline Ref<TextField> focused;

    Ref<Text> label;
    int maxCharacters = 24;
    bool allSelected = false;
};

}  // namespace ferro
