#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"
#include "engine/widgets/widgets_fwd.h"

namespace ferro {

// Keeps a widget, its `plate`, over its object's place in the world.
class WorldLabel final : public Component, public LiveList<WorldLabel> {
public:
    void Load(ComponentFields& f) override;
    // Where the plate is drawn, if it is.
    std::optional<Rect> PlateOnScreen() const;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
    void OnLateFrame(float) override;

    Ref<Box> plate;
};

}  // namespace ferro
