#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets_fwd.h"

namespace ferro {

// Makes its button buy one product of the catalogue, and shows the product's price and amount.
class AppStoreButton : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnEnable() override { StartRoutine(ShowProduct()); }
    Routine ShowProduct();
    void Buy();

    std::string productId;  // the game's own
    Ref<Text> valueField, priceField;
};

}  // namespace ferro
