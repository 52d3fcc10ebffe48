#include "engine/nav/nav_surface.h"

#include "engine/physics/collider.h"
#include "engine/scene/component_fields.h"
#include "engine/scene/scenes.h"

namespace ferro {
namespace {

Ref<NavSurface> current;

LayerMask ReadLayers(const Json& names) {
    LayerMask mask = 0;
    for (const Json& name : names.Items()) {
        const std::optional<int> layer = Layers::Find(name.String());
        if (!layer) name.Fail("there is no such layer");
        mask |= 1u << *layer;
    }
    return mask;
}

}  // namespace

FERRO_COMPONENT(NavSurface);

const NavMesh& NavSurface::Mesh() {
    static const NavMesh empty;
    if (!current) return empty;
    if (!current->mesh) current->mesh = current->Build();
    return *current->mesh;
}

void NavSurface::Load(ComponentFields& f) {
    floors = ReadLayers(f.Need("floors"));
    obstacles = ReadLayers(f.Need("obstacles"));
    f("walkerRadius", walkerRadius);
}

void NavSurface::OnCreate() {
    current = this;
}

NavMesh NavSurface::Build() const {
    std::vector<NavMesh::Outline> floorOutlines, obstacleOutlines;
    for (const Collider* collider : Scenes::FindAll<Collider>()) {
        if (!collider->Enabled() || collider->IsTrigger()) continue;
        const LayerMask layer = 1u << collider->Obj().Layer();
        if (layer & floors) floorOutlines.push_back(collider->Footprint());
        if (layer & obstacles) obstacleOutlines.push_back(collider->Footprint());
    }
    return {floorOutlines, obstacleOutlines, walkerRadius};
}

}  // namespace ferro
