// Steps that see the widgets as a player does: tapping, typing, reading, and tapping about at random.
#include "playtest/widget_steps.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/os/app.h"
#include "engine/widgets/widget_tree.h"
#include "engine/widgets/widgets.h"
#include "playtest/script.h"

namespace ferro {
namespace {

// Apart from the fingers that scripts name.
constexpr int kFinger = 1000;

// Screens and overlays are named after their class.
bool IsScreen(const Object& object) {
    return std::ranges::any_of(object.Components(),
                               [&](const auto& part) { return part->ClassName() == object.Name(); });
}

// Climbs to the nearest object that is a screen, or to the root if there is none, and gives a name
// such as "UILobby/btnPlay". Names in between are left out, which FindShown accepts. A screen, or
// an object without a parent, gives just its own name.
std::string NameOf(const Object& widget) {
    const Object* screen = &widget;
    while (!IsScreen(*screen) && screen->Parent()) screen = screen->Parent();
    return screen == &widget ? widget.Name() : screen->Name() + "/" + widget.Name();
}

// Searches depth first, parents before children, and that order decides what "#2" refers to. Path
// parts may be any number of levels apart: once "UILobby" matches, "btnPlay" is looked for
// everywhere below it. An inactive object hides its whole subtree.
void CollectShown(Object& object, std::span<const std::string_view> path, std::vector<Object*>& found) {
    if (!object.ActiveSelf()) return;
    if (object.Name() == path.front()) {
        if (path.size() == 1 && WidgetTree::IsShown(object)) found.push_back(&object);
        // The path is a copy, so shortening it affects this subtree and not the siblings. The last
        // part is kept, so matches nested in a match are found too.
        if (path.size() > 1) path = path.subspan(1);
    }
    for (Object* child : object.Children()) CollectShown(*child, path, found);
}

bool IsWithin(const Object& inner, const Object& outer) {
    return &inner == &outer || (inner.Parent() && IsWithin(*inner.Parent(), outer));
}

void TapAt(Device& device, Vec2 pixel) {
    InputFeed::Press(kFinger, pixel);
    // Press and lift need a frame each, so that the game sees the finger down before it goes up.
    device.Frame();
    InputFeed::Lift(kFinger);
    device.Frame();
}

void Tap(Device& device, Words& words) {
    Object* widget = FindShown(words.Next());
    if (!widget) throw StepFailure("expected the widget to be shown");
    TapWidget(device, *widget);
}

void Type(Device& device, Words& words) {
    const std::string text = words.Next();
    if (!TextField::Focused()) throw StepFailure("expected a text field to have the focus");
    InputFeed::Type(text + '\n');
    device.Frame();
}

void PrintWidgets() {
    for (const auto& [widget, placement] : WidgetTree::Collect(WidgetTree::Scrolled::Include)) {
        auto* text = dynamic_cast<Text*>(widget);
        const auto* image = dynamic_cast<const Image*>(widget);
        const auto* control = dynamic_cast<const Control*>(widget);
        std::string detail;
        if (text && !text->Value().empty()) {
            // Line breaks are escaped to keep each widget on one line of output.
            detail = fmt::format("\"{}\"{}", ReplaceAll(text->Value(), "\n", "\\n"),
                                 text->LayoutIn(placement.size).overflow ? " OVERFLOW" : "");
        } else if (image) {
            detail = image->Sprite();
        } else if (control) {
            detail = control->ClassName() + (control->Interactable() ? "" : " (off)");
        }
        // Leaves out widgets with nothing to tell, such as an image without a sprite name.
        if (detail.empty()) continue;
        const Rect rect = placement.OnScreen();
        fmt::print("{} [{:.0f} {:.0f} {:.0f}x{:.0f}] {}\n", NameOf(widget->Obj()), rect.min.x, rect.min.y,
                   rect.Size().x, rect.Size().y, detail);
    }
}

Vec2 AnyPixel(Rng& dice) {
    return Vec2{dice.Value(), dice.Value()} * Screen::Size();
}

void TapAnything(Device& device, Rng& dice) {
    const auto entries = WidgetTree::Collect();
    std::vector<Vec2> targets;
    for (const WidgetTree::Entry& entry : entries) {
        const Vec2 center = entry.placement.OnScreen().Center();
        // Keeps controls that are on top at their own centre, so those under a popup are passed
        // over. Hit points into the entries it is given, so the comparison needs the same list.
        if (dynamic_cast<const Control*>(entry.widget) && WidgetTree::Hit(entries, center) == &entry)
            targets.push_back(center);
    }
    // With no control to tap, any pixel will do.
    TapAt(device, targets.empty() ? AnyPixel(dice) : targets[size_t(dice.Range(0, int(targets.size())))]);
}

void DragAnywhere(Device& device, Rng& dice) {
    const Vec2 from = AnyPixel(dice), to = AnyPixel(dice);
    // At least 2, so the division below is sound. The loop includes both ends: 2 frames press at
    // the start, halfway and at the end.
    const int frames = dice.Range(2, 30);
    for (int i = 0; i <= frames; ++i) {
        InputFeed::Press(kFinger, Lerp(from, to, float(i) / float(frames)));
        device.Frame();
    }
    InputFeed::Lift(kFinger);
    device.Frame();
}

void Monkey(Device& device, Words& words) {
    // Seeded once, so a second monkey step in the same script goes on with new rolls instead of
    // repeating the first. The same seed gives the same rolls.
    static Rng dice(device.seed);
    for (int left = TruncateToInt(words.Number()); left > 0; --left) {
        // Drawn even when the quit popup is open. The bounds below give 64 percent taps, 12 drags,
        // 8 back presses, 2 pauses and 14 waits.
        const int roll = dice.Range(0, 100);
        // Answers No when the game asks about quitting, since quitting would end the script.
        if (const Object* stay = FindShown("UIPopupQuit/btnNo")) {
            device.Wait(0.5f);
            // The popup may have gone during the wait, so it is checked again before the tap.
            if (WidgetTree::IsShown(*stay)) TapAt(device, WidgetTree::Locate(*stay).OnScreen().Center());
        } else if (roll < 64) {
            TapAnything(device, dice);
        } else if (roll < 76) {
            DragAnywhere(device, dice);
        } else if (roll < 84) {
            InputFeed::PressBack();
            device.Frame();
        } else if (roll < 86) {
            device.Pause(dice.Range(1.f, 400.f));
        } else {
            device.Wait(dice.Range(0.1f, 1.5f));
        }
    }
}

std::function<bool()> HasText(Words& words) {
    const std::string name = words.Next(), expected = words.Next();
    // The words are taken once, but the widget is looked up at each test, so it may appear or be
    // rebuilt in the meantime. A missing widget or one without text gives false.
    return [=] {
        const Object* widget = FindShown(name);
        const Text* text = widget ? widget->GetInChildren<Text>() : nullptr;
        return text && text->Value() == expected;
    };
}

const bool kSteps = RegisterSteps({
    {"tap", Tap},
    {"type", Type},
    {"ui", [](Device&, Words&) { PrintWidgets(); }},
    {"monkey", Monkey},
});

// No text on screen is too long for its box.
bool EveryTextFits() {
    // Text scrolled out of view is checked as well.
    for (const auto& [widget, placement] : WidgetTree::Collect(WidgetTree::Scrolled::Include)) {
        auto* text = dynamic_cast<Text*>(widget);
        if (text && !text->Value().empty() && text->LayoutIn(placement.size).overflow) return false;
    }
    return true;
}

// The opposite of "shown" is also true for a name that no object has.
const bool kConditions = RegisterConditions({
    {"shown", [](Words& words) { return [name = words.Next()] { return FindShown(name) != nullptr; }; }},
    {"hidden", [](Words& words) { return [name = words.Next()] { return FindShown(name) == nullptr; }; }},
    {"text", HasText},
    {"fits", [](Words&) { return EveryTextFits; }},
});

// A failed step lists the widgets, with the same names that scripts use.
const bool kReport = RegisterReport(PrintWidgets);

}  // namespace

Object* FindShown(std::string_view name) {
    const size_t mark = name.find('#');
    // Counts from 0 among the matches: "btn#2" is the third and a bare name the first. An index
    // past the last match gives null, and a mark without a number fails the step.
    const size_t index = mark == name.npos ? 0 : size_t(Words(name.substr(mark + 1)).Number());
    const std::vector<std::string_view> path = Split(name.substr(0, mark), '/');
    std::vector<Object*> found;
    for (const Ref<Canvas>& root : Canvas::Roots()) CollectShown(root->Obj(), path, found);
    return index < found.size() ? found[index] : nullptr;
}

void TapWidget(Device& device, Object& widget) {
    // The search starts at the parent, so a scroll view that is itself the target is not asked to
    // scroll to itself.
    if (ScrollView* scroll = widget.Parent() ? widget.Parent()->GetInParents<ScrollView>() : nullptr)
        scroll->ScrollTo(widget);
    // Located after scrolling, which may have moved it.
    const Vec2 center = WidgetTree::Locate(widget).OnScreen().Center();
    const auto entries = WidgetTree::Collect();
    const WidgetTree::Entry* hit = WidgetTree::Hit(entries, center);
    if (!hit) throw StepFailure("expected the widget to take touches");
    const Object& touched = hit->widget->Obj();
    // A touch may land on a part of the widget, or on the control that encloses it: naming the
    // label inside a button taps the button.
    if (!IsWithin(touched, widget) && widget.GetInParents<Control>() != hit->widget) {
        throw StepFailure(fmt::format("expected the widget to be uncovered, but {} is in front", NameOf(touched)));
    }
    TapAt(device, center);
}

}  // namespace ferro
