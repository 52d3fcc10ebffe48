/*
 * Ties texts and buttons on screen to the language in use. TranslateByKey and LanguageButton wait
 * in a routine until Core::Localization exists, then subscribe to its change event and refresh
 * themselves once. KeepTranslated does the same for a label whose text is composed in code, but
 * does not wait, so Core::Localization must exist when it is called.
 */
#include "game/localization/localized_widgets.h"

#include "engine/base/log.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"

namespace ferro {

FERRO_COMPONENT(TranslateByKey);
FERRO_COMPONENT(TranslateOwnText);
FERRO_COMPONENT(LanguageButton);

void KeepTranslated(Text& label, std::function<std::string()> compose) {
    label.SetText(compose());
    Event<>& changed = Core::Localization->OnLanguageChanged;
    // Drops the composer of an earlier call; otherwise both would run on a change and compete for
    // the label.
    changed.Unsubscribe(&label);
    changed.Subscribe(&label, [&label, compose = std::move(compose)] { label.SetText(compose()); });
}

void TranslateByKey::Load(ComponentFields& f) {
    f("key", key);
}

// On enabling and not on the first frame, so that a label is never drawn empty.
void TranslateByKey::OnEnable() {
    // `text` is filled by Connect, so enabling the object again later does not subscribe a second
    // time.
    if (!text && !key.empty()) StartRoutine(Connect());
}

Routine TranslateByKey::Connect() {
    while (!Core::Localization) co_await NextFrame();
    text = Obj().Get<Text>();
    if (!text) {
        Log::Error("No text component on object {}", Obj().Name());
        co_return;
    }
    Core::Localization->OnLanguageChanged.Subscribe(this, &TranslateByKey::Translate);
    Translate();
}

void TranslateByKey::Translate() {
    text->SetText(Localization::Get(key));
}

void TranslateOwnText::Load(ComponentFields& f) { f.BindOwn(text); }

// The key is overwritten by its text here, so a later change of language leaves this label as it
// is.
void TranslateOwnText::OnStart() { text->SetText(Localization::Get(text->Value())); }

void LanguageButton::Load(ComponentFields& f) {
    f.Require("lang", lang);
    f.BindOwn(button);
}

void LanguageButton::OnEnable() {
    if (!connected) StartRoutine(Connect());
}

Routine LanguageButton::Connect() {
    while (!Core::Localization) co_await NextFrame();
    connected = true;
    Core::Localization->OnLanguageChanged.Subscribe(this, &LanguageButton::Refresh);
    // SetLanguage raises the event that Refresh listens to, so one press turns this button off and
    // the previous language's button on again.
    button->onClick.Subscribe(this, [this] { Core::Localization->SetLanguage(lang); });
    Refresh();
}

void LanguageButton::Refresh() {
    button->SetInteractable(lang != Core::Localization->currentLang);
}

}  // namespace ferro
