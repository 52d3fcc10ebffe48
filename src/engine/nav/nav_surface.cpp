/*
 * Builds the navigation mesh of a scene from its colliders' footprints. Load reads which layers
 * count as floor and which as obstacle, OnCreate makes the surface the current one, and the first
 * call of Mesh builds and stores the result. Later calls return that same mesh, so colliders that
 * move afterwards do not change it.
 */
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
        // One bit for each layer: layers 0 and 3 give 1 + 8 = 9.
        mask |= 1u << *layer;
    }
    return mask;
}

void CollectSolids(std::span<Object* const> objects, std::vector<const Collider*>& solids) {
    for (const Object* object : objects) {
        // Skips the children too, so an object's own flag is enough further down.
        if (!object->ActiveSelf()) continue;
        const Collider* collider = object->Get<Collider>();
        if (collider && collider->Enabled() && !collider->IsTrigger()) solids.push_back(collider);
        CollectSolids(object->Children(), solids);
    }
}

}  // namespace

FERRO_COMPONENT(NavSurface);

const NavMesh& NavSurface::Mesh() {
    static const NavMesh empty;
    if (!current) return empty;
    if (!current->mesh) current->mesh = current->Build(Scenes::TopLevel());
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

NavMesh NavSurface::Build(std::span<Object* const> roots) const {
    std::vector<const Collider*> solids;
    CollectSolids(roots, solids);
    std::vector<NavMesh::Outline> floorOutlines, obstacleOutlines;
    for (const Collider* collider : solids) {
        const LayerMask layer = 1u << collider->Obj().Layer();
        // A collider whose layer is in both masks lands in both lists and ends up blocked, as
        // obstacles are applied after floors.
        if (layer & floors) floorOutlines.push_back(collider->Footprint());
        if (layer & obstacles) obstacleOutlines.push_back(collider->Footprint());
    }
    return {floorOutlines, obstacleOutlines, walkerRadius};
}

}  // namespace ferro
