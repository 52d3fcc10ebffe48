/*
 * Lets the player edit the text of a label. `focused` is the one field being edited: BeginEdit
 * sets it, Type changes its label, and EndEdit clears it and reports the result.
 */
#include "engine/widgets/text_field.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_fields.h"
#include "engine/widgets/paint/painter.h"
#include "engine/widgets/text.h"

namespace ferro {

FERRO_COMPONENT(TextField);

void TextField::Load(ComponentFields& f) {
    Control::Load(f);
    f("maxCharacters", maxCharacters);
    f.BindOwn(label);
}

void TextField::OnCreate() {
    label->SetMarkup(false);
}

const std::string& TextField::Value() const {
    return label->Value();
}

void TextField::SetText(std::string_view text) {
    label->SetText(text);
}

void TextField::OnRelease(bool tapped) {
    if (tapped) BeginEdit();
}

void TextField::BeginEdit() {
    // The other field ends first, as its EndEdit clears `focused` and turns text entry off, which
    // would undo the lines below.
    if (focused && focused != this) focused->EndEdit();
    // A second tap on the field being edited drops the selection.
    allSelected = focused != this;
    focused = this;
    Input::SetTextEntry(true);
}

void TextField::EndEdit() {
    if (focused != this) return;
    focused = nullptr;
    Input::SetTextEntry(false);
    // Raised last and with a copy, so a handler may change the text or begin another edit.
    onEndEdit.Raise(std::string(Value()));
}

void TextField::Type(std::string_view typed) {
    std::string text = Value();
    const size_t enter = typed.find('\n');
    for (const char byte : typed.substr(0, enter)) {
        // The first byte after selecting replaces the whole text; a backspace then just leaves it
        // empty.
        if (std::exchange(allSelected, false)) text.clear();
        if (byte == '\b' && !text.empty()) {
            // Takes off a whole character, which may be several bytes.
            text.resize(FirstCharacters(text, CountCharacters(text) - 1).size());
        } else if (uint8_t(byte) >= ' ') {
            text += byte;
        }
    }
    // The text is set before EndEdit reports it. Typing "c\nd" after "ab" reports "abc" and drops
    // the "d".
    SetText(FirstCharacters(text, size_t(maxCharacters)));
    if (enter != std::string_view::npos) EndEdit();
}

void TextField::Paint(Painter& painter, Vec2 size) {
    constexpr Color kSelection = Color::FromBytes(0x35, 0xc8, 0xff, 110);
    constexpr float kCaretWidth = 3;
    if (focused != this) return;
    const TextLayout& layout = label->LayoutIn(size);
    const float left = layout.corner.x;
    const float right = left + layout.extent.x;
    const float bottom = (size.y - layout.size) / 2, top = bottom + layout.size;
    if (allSelected) {
        painter.DrawPanel({{left - kCaretWidth, bottom}, {right + kCaretWidth, top}}, {}, kSelection);
    } else if (std::fmod(Clock::Now(), 1) < 0.6) {
        painter.DrawPanel({{right + kCaretWidth, bottom}, {right + 2 * kCaretWidth, top}}, {}, kWhite);
    }
}

}  // namespace ferro
