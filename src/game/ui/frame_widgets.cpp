/*
 * Small widgets for framing screens: back and close buttons, tabs, buttons that glide a scroll
 * view, and an image that flips through sprites. They work independently, except that scroll
 * buttons under one parent switch each other off, so one glide runs at a time. Load binds the
 * fields, and click handlers or frame callbacks do the rest.
 */
#include "game/ui/frame_widgets.h"

#include "engine/base/log.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/ui/ui_core.h"

namespace ferro {

FERRO_COMPONENT(UILoader);
FERRO_COMPONENT(UIConnectingToGame);
FERRO_COMPONENT(UIFriends);
FERRO_COMPONENT(UIBack);
FERRO_COMPONENT(CloseButton);
FERRO_COMPONENT(Tabs);
FERRO_COMPONENT(ScrollButton);
FERRO_COMPONENT(ImageSpriteAnimation);

void UIBack::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("btnBack", btnBack);
}

void UIBack::OnCreate() {
    UIBase::OnCreate();
    btnBack->onClick.Subscribe(this, &UIBack::onClickBack);
}

void UIBack::onClickBack() {
    constexpr float kDelay = 0.1f;
    // The first press sets the flag, and further presses are dropped until the delayed action has
    // run, so a double tap goes back once.
    if (std::exchange(blocked, true)) return;
    // Holds a Ref and not a bare this, because the button may be destroyed during the wait; the
    // Ref is then null and nothing happens.
    Core::WaitBefore(kDelay, [self = Ref(this)] {
        if (!self) return;
        Core::UI->BackAction();
        self->blocked = false;
    });
}

void CloseButton::Load(ComponentFields& f) {
    Ref<Button> button;
    f.BindOwn(button);
    button->onClick.Subscribe(this, [this] {
        if (UIBase* screen = Obj().GetInParents<UIBase>()) screen->Hide();
    });
}

void Tabs::Load(ComponentFields& f) {
    f.Bind("buttons", buttons);
    f.Bind("contents", contents);
}

void Tabs::OnCreate() {
    // With unequal lists no button is subscribed, so a click can't make showTab read past the end
    // of contents.
    if (buttons.size() != contents.size()) return Log::Error("buttons and contents numbers have to be equal");
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->onClick.Subscribe(this, [this, i] { showTab(i); });
}

void Tabs::ShowCurrentTab() {
    // Goes through the button, so OnCreate must have subscribed it. An index without a button
    // throws, and so does a negative one, which turns into a huge size_t.
    buttons.at(size_t(CurrentTab))->Click();
}

void Tabs::showTab(size_t index) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        contents[i]->SetActive(false);
        buttons[i]->SetInteractable(i != index);
    }
    CurrentTab = int(index);
    // Shown after the loop has hidden everything, so it stays visible even if two tabs share one
    // content.
    contents[index]->SetActive(true);
}

void ScrollButton::Load(ComponentFields& f) {
    f.Bind("scroll", scroll);
    f("position", position);
    f.BindOwn(button);
    textField = Obj().GetInChildren<Text>();
    if (!textField) f.Fail("the button has no text");
}

void ScrollButton::OnCreate() {
    // Collected once, so buttons added to the parent later don't take part in the switching.
    allbtns = Obj().Parent()->GetAllInChildren<ScrollButton>();
    button->onClick.Subscribe(this, [this] {
        for (const Ref<ScrollButton>& other : allbtns) other->isActive = other == this;
    });
}

void ScrollButton::OnLateFrame(float deltaTime) {
    constexpr float kSpeed = 5, kSlowestShare = 0.2f;
    constexpr float kArrived = 0.05f, kNear = 0.1f;
    constexpr Color kCurrent{1, 0.95f, 0.05f, 1};
    const auto distance = [&] { return std::abs(position - scroll->Position()); };
    if (isActive) {
        // The step shrinks with the distance: 5 * deltaTime from 1 and beyond, 2.5 * deltaTime at
        // 0.5, and no less than 1 * deltaTime, so the end doesn't crawl.
        const float step = deltaTime * std::clamp(distance(), kSlowestShare, 1.f) * kSpeed;
        const float wanted = MoveTowards(scroll->Position(), position, step);
        scroll->SetPosition(wanted);
        isActive = std::abs(position - wanted) >= kArrived;
    }
    // Outside the isActive block, so the caption also lights when something else moves the view
    // there.
    textField->color = distance() < kNear ? kCurrent : kWhite;
}

void ImageSpriteAnimation::Load(ComponentFields& f) {
    f.Require("maskSprites", maskSprites);
    f.Bind("image", image);
    const float fps = f.Get("fps", 0.f);
    // A missing rate reads as 0 and is refused too: the delay divides by it, and OnFrame takes a
    // remainder by the number of sprites.
    if (maskSprites.empty() || fps <= 0) f.Fail("it needs sprites and a frame rate");
    delay = 1 / fps;
}

void ImageSpriteAnimation::OnFrame(float deltaTime) {
    delayCounter += deltaTime;
    if (delayCounter < delay) return;
    // The excess is dropped: with a delay of 0.1 and frames of 0.04 the image flips on every third
    // frame, at 0.12.
    delayCounter = 0;
    image->SetSprite(maskSprites[imageCounter++ % maskSprites.size()]);
}

}  // namespace ferro
