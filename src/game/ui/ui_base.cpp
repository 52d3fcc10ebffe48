/*
 * Gives screens a common way to appear and disappear, built on the Active flag. Load reads the
 * settings and binds the widgets. init settles the starting state once, from OnCreate or from an
 * earlier Show or Hide. After that Show and Hide act only when Active changes, and then raise
 * their event.
 */
#include "game/ui/ui_base.h"

#include "engine/anim/animation.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/ui/shop/ui_open_case.h"
#include "game/ui/ui_core.h"

namespace ferro {

void UIBase::Load(ComponentFields& f) {
    f("instaShow", instaShow);
    f("hideOnStart", hideOnStart);
    f("closeOnBack", closeOnBack);
    f("animType", animType);
    f.BindOwn(cnvGroup);
    if (animType == AnimationType::CanvasEnable) f.BindOwn(cnv);
    anim = Obj().Get<Animation>();
}

void UIBase::OnCreate() {
    init();
}

// So that a show clip always starts from nothing.
void UIBase::OnDisable() {
    cnvGroup->opacity = 0;
}

void UIBase::init() {
    if (std::exchange(inited, true)) return;
    if (Box* box = Obj().Get<Box>()) box->Stretch();
    // Hide returns early on an inactive screen, so the flag must be true first. Hide calls init
    // again, but inited is already set and that call returns at once.
    Active = true;
    if (hideOnStart) Hide();
}

void UIBase::Show() {
    init();
    if (Active) return;
    // cnv is bound only for CanvasEnable, so its presence decides whether the Canvas or the whole
    // object is switched.
    cnv ? cnv->SetEnabled(true) : Obj().SetActive(true);
    Active = true;
    if (instaShow || !anim) {
        cnvGroup->opacity = 1;
        cnvGroup->interactable = true;
        Obj().SetLocalScale(kOne);
    } else if (animType != AnimationType::CanvasEnable) {
        anim->Play(animType == AnimationType::Popup ? "PopupShow" : "SimpleShow");
    }
    onShow.Raise();
}

void UIBase::Hide() {
    init();
    if (!Active) return;
    cnv ? cnv->SetEnabled(false) : Obj().SetActive(false);
    Active = false;
    onHide.Raise();
}

// The chest lies over every screen, and only its own buttons close it.
bool UIBase::BackAction() {
    return Core::UI->openCase->Active;
}

}  // namespace ferro
