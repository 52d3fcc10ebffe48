#pragma once

#include "engine/scene/component.h"

namespace ferro {

// Fits the ground and an invisible fence to the map's corners, so that a scene states its size once.
class MapBounds final : public Component {
public:
    void Load(ComponentFields& f) override;
};

}  // namespace ferro
