#pragma once

#include "engine/nav/nav_mesh.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace ferro {

// Gives its scene a navigation mesh, made from the scene's solid colliders when it is first asked for.
class NavSurface final : public Component {
public:
    // The current scene's mesh; an empty one in a scene without a surface.
    static const NavMesh& Mesh();

    void Load(ComponentFields& f) override;
    // A mesh from these trees, which need not be awake.
    NavMesh Build(std::span<Object* const> roots) const;

private:
    void OnCreate() override;

    LayerMask floors = 0;
    LayerMask obstacles = 0;
    float walkerRadius = 0.5f;
    std::optional<NavMesh> mesh;
};

}  // namespace ferro
