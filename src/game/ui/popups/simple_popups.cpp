/*
 * Holds the small popups for consent, confirmation, quitting and a shortage of hard money. Most of
 * them wire their buttons once and then wait for a Show. The consent and confirm popups also carry
 * callbacks, which are stored before the popup is shown and run after it is hidden.
 */
#include "game/ui/popups/simple_popups.h"

#include "engine/os/app.h"
#include "engine/os/prefs_store.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"

#include "game/monetization/app_store.h"
#include "game/services/service_settings.h"

namespace ferro {

FERRO_COMPONENT(UIGDPR);
FERRO_COMPONENT(UIPopupConfirm);
FERRO_COMPONENT(UIPopupQuit);
FERRO_COMPONENT(UINoMoney);
FERRO_COMPONENT(UINoMoneyHard);

namespace {

constexpr const char* kConsentKey = "pp";

}  // namespace

void UIGDPR::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("btnAccept", btnAccept);
    f.Bind("btnPP", btnPP);
    f.Bind("btnTU", btnTU);
}

void UIGDPR::OnCreate() {
    UIBase::OnCreate();
    btnAccept->onClick.Subscribe(this, &UIGDPR::onAccept);
    for (Button* link : {btnPP, btnTU}) {
        link->onClick.Subscribe(this, [] { App::OpenUrl(ServiceSettings::FromAssets().privacyPolicyLink); });
    }
}

// The callback is stored first because Show may run it at once, when consent is already on record.
void UIGDPR::Show(std::function<void()> then) {
    callback = std::move(then);
    Show();
}

void UIGDPR::Show() {
    // The key's presence is what counts, not its value. With it set, the popup stays closed and
    // the caller's next step runs straight away.
    if (!PrefsStore::HasKey(kConsentKey)) return UIBase::Show();
    if (callback) callback();
}

void UIGDPR::onAccept() {
    Hide();
    // Recorded before the callback, so anything it starts already finds the consent stored.
    PrefsStore::SetInt(kConsentKey, 1);
    if (callback) callback();
}

void UIPopupConfirm::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("messageField", messageField);
    f.Bind("btnYes", btnYes);
    f.Bind("btnNo", btnNo);
    f.Bind("btnBackground", btnBackground);
}

void UIPopupConfirm::Init() {
    btnYes->onClick.Subscribe(this, [this] { Answer(callbackYes); });
    btnNo->onClick.Subscribe(this, [this] { Answer(callbackNo); });
    // A tap outside the box counts as a no.
    btnBackground->onClick.Subscribe(this, [this] { Answer(callbackNo); });
}

// Each call replaces both callbacks. Either may be empty, and then that answer just closes the
// popup.
void UIPopupConfirm::Confirm(std::string_view message, OnConfirm yes, OnConfirm no) {
    messageField->SetText(message);
    callbackYes = std::move(yes);
    callbackNo = std::move(no);
    Show();
}

// By value: the callback may ask the next question.
void UIPopupConfirm::Answer(OnConfirm callback) {
    // Hiding comes first, or a question asked by the callback would be closed as soon as it
    // opened.
    Hide();
    if (callback) callback();
}

void UIPopupQuit::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("btnYes", btnYes);
    f.Bind("btnNo", btnNo);
}

void UIPopupQuit::Init() {
    btnNo->onClick.Subscribe(this, &UIPopupQuit::Hide);
    btnYes->onClick.Subscribe(this, [this] {
        Hide();
        App::Quit();
    });
}

void UINoMoneyHard::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("hard1Btn", hard1Btn);
    f.Bind("hard2Btn", hard2Btn);
    f.Bind("hard3Btn", hard3Btn);
}

// Once the pack is bought, the gems are short no more.
void UINoMoneyHard::Init() {
    // Any purchase closes the popup, whichever product it was.
    Core::Store->onPurchased.Subscribe(this, [this](const auto&) { Hide(); });
}

// Shows the one button that matches type, from 1 to 3. Any other value leaves all three hidden.
void UINoMoneyHard::Show(int type) {
    hard1Btn->SetActive(type == 1);
    hard2Btn->SetActive(type == 2);
    hard3Btn->SetActive(type == 3);
    Show();
}

}  // namespace ferro
