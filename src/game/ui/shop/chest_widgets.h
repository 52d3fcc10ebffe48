// The chest as the shop sells it and as the opening screen shows it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets_fwd.h"
#include "game/data/economy.h"

namespace ferro {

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

// Light that swells out of the chest for a second and then bursts, at the events "Idle" and "Open" of its animation.
class CaseGraphics : public Component {
public:
    void Load(ComponentFields& f) override;
    void OnAnimationEvent(std::string_view name) override;
    void Idle();
    void Open();

private:
    Routine Swell();
    void ScaleLights(Vec3 scale);

    Ref<Object> box;
    Ref<Sparkles> openEffect;
    std::vector<Ref<Object>> lightParticles;
};

}  // namespace ferro
