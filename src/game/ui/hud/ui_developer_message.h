#pragma once

#include "game/ui/ui_base.h"

namespace ferro {

// The offer to remove the ads, made by the figure on the rest island and from the lobby.
class UIDeveloperMessage : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;
    void Hide() override;

private:
    Ref<Text> priceField;
};

}  // namespace ferro
