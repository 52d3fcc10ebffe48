#include "engine/base/log.h"
#include "game/ui/screen_tools.h"
#include "game/ui/ui_base.h"

namespace ferro {
namespace {

// Makes the button on its object click.
class ClickSound : public Component {
    void OnCreate() override {
        Button* button = Obj().Get<Button>();
        if (!button) return Log::Error("No button component");
        button->onTap.Subscribe(this, [] { PlaySound(UISound::Click); });
    }
};

// Makes the screen on its object sound as it opens and closes.
class PopupSound : public Component {
    // Not OnCreate: a popup hides itself as it wakes, and this would wake only in the middle of its first showing.
    void Load(ComponentFields&) override {
        UIBase* screen = Obj().Get<UIBase>();
        if (!screen) return Log::Error("no ui component");
        screen->onShow.Subscribe(this, [] { PlaySound(UISound::PopupShow); });
        screen->onHide.Subscribe(this, [] { PlaySound(UISound::PopupHide); });
    }
};

}  // namespace

FERRO_COMPONENT(ClickSound);
FERRO_COMPONENT(PopupSound);

}  // namespace ferro
