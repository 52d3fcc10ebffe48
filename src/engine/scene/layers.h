#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ferro {

// One bit per layer.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;

// The layers of assets/Layers.json, in its order, and which of them meet in the physics. Layer 0 is the default.
class Layers {
public:
    static std::optional<int> Find(std::string_view name);
    // These throw an AssetError for an unknown name.
    static int Index(std::string_view name);
    static LayerMask Mask(std::string_view name) { return 1u << Index(name); }
    // The layers that `layer` collides with, whichever of the two lists the other.
    static LayerMask CollidesWith(int layer);

    static void Load();
};

}  // namespace ferro
