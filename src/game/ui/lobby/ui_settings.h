#pragma once

#include "engine/base/color.h"
#include "game/ui/ui_base.h"

namespace ferro {

// The settings, as a popup over the lobby or the pause menu.
class UISettings : public UIBase {
public:
    void Load(ComponentFields& f) override;

    void onFpsValueChanged(bool value);
    void onSoundValueChanged(bool value);
    void onMusicValueChanged(bool value);
    void onSensSliderChanged(float value);

private:
    // A toggle between its two captions.
    struct Switch {
        Ref<Toggle> toggle;
        Ref<Text> offField, onField;

        void Bind(ComponentFields& f, const std::string& name);
    };

    void OnStart() override;
    void OnFrame(float deltaTime) override;
    void Connect(Switch& which, bool value, void (UISettings::*handler)(bool));
    void ColorCaptions(Switch& which, bool value) const;

    Color toggleOnColor, toggleOffColor;
    Switch fps, sound, music;
    Ref<Slider> sensSlider;
    Ref<Button> resetButton, btnBack, restorePurchasesBtn, disableNoAdsBtn;
    Ref<Object> debugContainer;
    float waitTime = 0;
};

}  // namespace ferro
