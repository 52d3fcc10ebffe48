/*
 * Feeds models and round ground shadows to the draw list, and reads how an icon is framed. A Mesh
 * loads its ordinary model at once, while scenery that is switched on or off moves a shared
 * counter by which others can notice the change.
 */
#include "engine/render/mesh.h"

#include "engine/scene/component_fields.h"

namespace ferro {

FERRO_COMPONENT(Mesh);
FERRO_COMPONENT(GroundShadow);
FERRO_COMPONENT(Portrait);

// Apart from its own few fields, a mesh is written like a part.
void Mesh::Load(ComponentFields& f) {
    f("static", scenery);
    f("tint", tint);
    std::vector<Json::Member> part;
    for (const Json::Member& member : f.Source().Members()) {
        f.Take(member.key);
        if (member.key != "static" && member.key != "tint" && member.key != "enabled") part.push_back(member);
    }
    description = f.Source().WithMembers(std::move(part));
    model = Model::Load(description, false);
}

bool Mesh::Animate(std::string_view property, Vec4 value) {
    if (property == "color") {
        tint = Color::FromVec4(value);
    } else if (property == "opacity") {
        // Replaces the alpha alone, whereas "color" overwrites all of the tint, its alpha
        // included.
        tint.a = value.x;
    } else {
        return false;
    }
    return true;
}

const Model& Mesh::Geometry(bool closeUp) const {
    // Built on the first close-up and kept, so a mesh that is never shown that way does not pay
    // for it.
    if (closeUp && !closeUpModel) closeUpModel = Model::Load(description, true);
    return closeUp ? *closeUpModel : *model;
}

void Mesh::Draw(DrawList& list) const {
    list.AddModel(Geometry(list.view.closeUp), Obj().WorldMatrix(), tint, flash);
    // Shadows come from the ordinary model even in a close-up.
    list.AddCastShadows(*model, Obj().WorldMatrix());
}

void Mesh::OnEnable() {
    Drawable::OnEnable();
    // Adds 1 for scenery and 0 for anything else.
    sceneryChanges += scenery;
}

void Mesh::OnDisable() {
    Drawable::OnDisable();
    sceneryChanges += scenery;
}

void GroundShadow::Load(ComponentFields& f) {
    f("radius", radius);
    // Removes the default height of 0, so that Center falls back on the object's own height. A
    // "ground" in the data is read afterwards and still wins.
    if (f.Get("level", false)) ground.reset();
    f("ground", ground);
}

Vec3 GroundShadow::Center() const {
    const Vec3 position = Obj().Position();
    return {position.x, ground.value_or(position.y), position.z};
}

Bounds GroundShadow::WorldBounds() const {
    return {Center() - radius * Obj().Scale().x, Center() + radius * Obj().Scale().x};
}

void GroundShadow::Draw(DrawList& list) const {
    list.AddRoundShadow(Center(), radius * Obj().Scale().x);
}

void Portrait::Load(ComponentFields& f) {
    f("turn", turn);
    f("zoom", zoom);
    f("shift", shift);
}

}  // namespace ferro
