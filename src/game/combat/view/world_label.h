#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets_fwd.h"

namespace ferro {

// Keeps a widget, its `plate`, over its object's place in the world.
class WorldLabel final : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnLateFrame(float) override;

    Ref<Box> plate;
};

}  // namespace ferro
