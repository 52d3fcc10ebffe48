// The chest as the shop sells it and as the opening screen shows it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets_fwd.h"
#include "game/data/economy.h"

namespace ferro {

class AudioSource;

// The shop's button for the chest that one kind of key opens. It costs gems while the player has no key.
class ShopChestItem : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void refresh();
    void onClick();

    MoneyType keyType = MoneyType::Key1;
    Ref<Button> btn;
    Ref<Text> priceHardField, priceKeyField;
    Ref<Object> attention;
};

struct ChestSpritesConfig {
    MoneyType chestType = MoneyType::Key1;
    std::string opened, closed;

    void Load(Fields& f);
};

// Swaps the chest's picture at the events "SetOpen" and "SetClosed" of its animation.
class ChestAnimationEvents : public Component {
public:
    void Load(ComponentFields& f) override;
    void OnAnimationEvent(std::string_view name) override;
    void SetType(MoneyType type) { chestType = type; }
    void SetOpen() { ShowSprite(&ChestSpritesConfig::opened); }
    void SetClosed() { ShowSprite(&ChestSpritesConfig::closed); }

private:
    void ShowSprite(std::string ChestSpritesConfig::*which);

    Ref<Image> image;
    std::vector<ChestSpritesConfig> sprites;
    MoneyType chestType = MoneyType::Key1;
};

// Light that swells out of the chest and then bursts, at the events "Idle" and "Open" of its animation. The chest
// makes two sounds of its own, apart from the screen's: one as the light swells and one as it bursts.
class CaseGraphics : public Component {
public:
    void Load(ComponentFields& f) override;
    void OnAnimationEvent(std::string_view name) override;
    void Idle();
    void Open();

private:
    void OnFrame(float deltaTime) override;
    void ScaleLights(Vec3 scale);

    Ref<Object> box;
    Ref<Sparkles> openEffect;
    std::vector<Ref<Object>> lightParticles;
    Ref<AudioSource> audio1, audio2;
    bool animationRequest = false;   // the light swells
    bool disableBoxRequest = false;  // it has burst, and the box goes
    float animationTimer = 0;
};

}  // namespace ferro
