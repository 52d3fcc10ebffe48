/*
 * Shows the local settings and writes each change back the moment the player makes it. OnStart
 * fills the controls from LocalSettings, and Connect also runs each switch's handler once so that
 * its captions get their colours. From then on a switch's handler recolours the captions and
 * stores the value. There is no apply step, so closing the popup discards nothing.
 */
#include "game/ui/lobby/ui_settings.h"

#include "engine/input/input.h"
#include "game/core/local_settings.h"
#include "game/core/scenes_loader.h"
#include "game/monetization/app_store.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(UISettings);

// One prefix finds all three parts: "fps" binds fpsToggle, fpsOffField and fpsOnField.
void UISettings::Switch::Bind(ComponentFields& f, const std::string& name) {
    f.Bind(name + "Toggle", toggle);
    f.Bind(name + "OffField", offField);
    f.Bind(name + "OnField", onField);
}

void UISettings::Load(ComponentFields& f) {
    UIBase::Load(f);
    f("toggleOnColor", toggleOnColor);
    f("toggleOffColor", toggleOffColor);
    fps.Bind(f, "fps");
    sound.Bind(f, "sound");
    music.Bind(f, "music");
    f.Bind("sensSlider", sensSlider);
    f.Bind("resetButton", resetButton);
    f.Bind("btnBack", btnBack);
    f.Bind("restorePurchasesBtn", restorePurchasesBtn);
    f.Bind("disableNoAdsBtn", disableNoAdsBtn);
    f.Bind("debugContainer", debugContainer);
}

void UISettings::OnStart() {
    Connect(fps, Core::LocalSettings->FPS60(), &UISettings::onFpsValueChanged);
    Connect(sound, Core::LocalSettings->Sound(), &UISettings::onSoundValueChanged);
    Connect(music, Core::LocalSettings->Music(), &UISettings::onMusicValueChanged);
    sensSlider->SetValue(Core::LocalSettings->Sens());
    sensSlider->onChanged.Subscribe(this, &UISettings::onSensSliderChanged);

    resetButton->onClick.Subscribe(this, [] { Core::Loader->LoadScene(ScenesLoader::ResetScene); });
    btnBack->onClick.Subscribe(this, &UISettings::Hide);
    restorePurchasesBtn->onClick.Subscribe(this, [] { Core::Store->RestorePurchases(); });
    disableNoAdsBtn->onClick.Subscribe(this,
                                       [] { Core::Player->Balance().NoAds = Core::Player->Balance().NoAds2 = false; });
    SetShown(false, restorePurchasesBtn);
}

// The value is set before the handler is attached, so the handler's one run here is the direct
// call at the end, whether or not SetOn reports a change.
void UISettings::Connect(Switch& which, bool value, void (UISettings::*handler)(bool)) {
    which.toggle->SetOn(value);
    which.toggle->onChanged.Subscribe(this, handler);
    (this->*handler)(value);
}

// The caption that applies gets toggleOnColor: with value false that is offField, and onField gets
// toggleOffColor.
void UISettings::ColorCaptions(Switch& which, bool value) const {
    which.offField->color = value ? toggleOffColor : toggleOnColor;
    which.onField->color = value ? toggleOnColor : toggleOffColor;
}

void UISettings::onFpsValueChanged(bool value) {
    ColorCaptions(fps, value);
    Core::LocalSettings->SetFPS60(value);
}

void UISettings::onSoundValueChanged(bool value) {
    ColorCaptions(sound, value);
    Core::LocalSettings->SetSound(value);
}

void UISettings::onMusicValueChanged(bool value) {
    ColorCaptions(music, value);
    Core::LocalSettings->SetMusic(value);
}

void UISettings::onSensSliderChanged(float value) {
    Core::LocalSettings->SetSens(value);
}

// Five fingers held on the screen open the developer panel.
void UISettings::OnFrame(float deltaTime) {
    constexpr float kCheckSeconds = 2;
    constexpr size_t kFingers = 5;
    waitTime += deltaTime;
    if (waitTime <= kCheckSeconds) return;
    waitTime = 0;
    // Touches are sampled about every two seconds, so a shorter press counts only if a check falls
    // within it. The count must be exactly five, and each matching check flips the panel again.
    if (Input::Touches().size() == kFingers) debugContainer->SetActive(!debugContainer->ActiveSelf());
}

}  // namespace ferro
