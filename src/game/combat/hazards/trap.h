#pragma once

#include "engine/scene/component.h"

namespace ferro {

// A trigger that hurts whoever stands in it.
class Trap final : public Component {
public:
    void Load(ComponentFields& f) override;

    int damage = 0;  // a percentage of the victim's max health, each second
};

}  // namespace ferro
