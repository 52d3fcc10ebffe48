#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets_fwd.h"

namespace ferro {

// Base of every screen and popup: one way to appear and disappear, and the events that say so.
class UIBase : public Component {
public:
    // CanvasEnable keeps the object active while hidden, and only switches its Canvas.
    enum class AnimationType { Simple, Popup, CanvasEnable };

    void Load(ComponentFields& f) override;

    // Once, at start-up, when the managers, the tables and the profile exist.
    virtual void Init() {}
    // These do nothing when the screen already is that way. Hide also runs as the scene wakes, before Core::UI is set.
    virtual void Show();
    virtual void Hide();
    void SetActive(bool active) { active ? Show() : Hide(); }
    // Whether the screen uses up a press of the back key.
    virtual bool BackAction();

    bool Active = false;
    // A popup that the back key hides before it does anything else.
    bool closeOnBack = false;
    Event<> onShow, onHide;

protected:
    void OnCreate() override;
    void OnDisable() override;

    Ref<Animation> anim;

private:
    void init();

    bool instaShow = false;
    bool hideOnStart = true;
    AnimationType animType = AnimationType::Simple;
    Ref<Canvas> cnv;
    Ref<Group> cnvGroup;
    bool inited = false;
};

}  // namespace ferro
