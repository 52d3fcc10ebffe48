// The small questions and notices that many screens share.
#pragma once

#include <functional>

#include "game/ui/ui_base.h"

namespace ferro {

// Asks for consent to the privacy policy, once.
class UIGDPR : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Show() override;
    // `then` runs once consent is given: inside the call when it was given before.
    void Show(std::function<void()> then);

private:
    // Not Init: the question comes before the screens are set up.
    void OnCreate() override;
    void onAccept();

    Ref<Button> btnAccept, btnPP, btnTU;
    std::function<void()> callback;
};

// A yes or no question.
class UIPopupConfirm : public UIBase {
public:
    using OnConfirm = std::function<void()>;

    void Load(ComponentFields& f) override;
    void Init() override;
    void Confirm(std::string_view message, OnConfirm yes, OnConfirm no);

private:
    void Answer(OnConfirm callback);

    Ref<Text> messageField;
    Ref<Button> btnYes, btnNo, btnBackground;
    OnConfirm callbackYes, callbackNo;
};

// Asks whether to quit the game.
class UIPopupQuit : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;

private:
    Ref<Button> btnYes, btnNo;
};

// Says that coins are short.
class UINoMoney : public UIBase {};

// Says that gems are short, and offers one pack of them.
class UINoMoneyHard : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    using UIBase::Show;
    // `type` is the pack, from 1 to 3.
    void Show(int type);

private:
    Ref<Object> hard1Btn, hard2Btn, hard3Btn;
};

}  // namespace ferro
