// The strip along the top of the lobby and the screens around it.
#pragma once

#include "game/ui/ui_base.h"

namespace ferro {

enum class UIState;

// The player's currencies and the settings button.
class UIMoneyButtons : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;

private:
    // One currency. Those with effects celebrate every change.
    struct Counter {
        Ref<Text> field;
        Ref<Sparkles> particles;
        Ref<Animation> animation;
        int64_t shown = -1;

        void Show(int64_t value, bool celebrate);
    };

    void OnStart() override;
    void OnFrame(float deltaTime) override;
    void LeadToBank(Button& button, UIState state);
    void updateButtons(UIState state);
    void updateValues();
    void updateEnergyTimer();

    Ref<Button> btnBankSoft, btnBankHard, btnSettings, btnEnergy;
    Ref<Object> portalCrystalsContainer, container, timerContainer;
    Ref<Text> timerField;
    Counter soft, hard, energy, portal;
    bool initialized = false;
    float energyTimerUpdate = 0;
};

// The player's level, experience and name, which can be edited.
class UIPlayerLevel : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Show() override;

private:
    void OnStart() override;
    void refresh();
    void onNameEdited(const std::string& name);

    Ref<Image> levelImage;
    Ref<Text> levelField;
    Ref<TextField> nickNameField;
    Ref<Object> container;
};

}  // namespace ferro
