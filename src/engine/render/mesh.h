#pragma once

#include "engine/render/draw_list.h"

namespace ferro {

// Shows a model made of primitives. Clips can drive its "color" and "opacity".
class Mesh : public Drawable {
public:
    void Load(ComponentFields& f) override;
    bool Animate(std::string_view property, Vec4 value) override;

    Bounds WorldBounds() const override { return model->bounds.Transformed(Obj().WorldMatrix()); }
    void Draw(DrawList& list) const override;
    bool IsScenery() const override { return scenery; }
    const Model& Geometry(bool closeUp = false) const;

    // Counts the times that scenery came or went.
    static uint64_t SceneryChanges() { return sceneryChanges; }

    // Multiplies the model's colours; an alpha below 1 makes it see-through.
    Color tint = kWhite;
    // Paints over the model by its alpha, as when a fighter is hit.
    Color flash = kClear;

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline uint64_t sceneryChanges = 0;
    Json description;
    std::shared_ptr<const Model> model;
    mutable std::shared_ptr<const Model> closeUpModel;
    bool scenery = false;
};

// A round shadow on the ground below its object.
class GroundShadow : public Drawable {
public:
    void Load(ComponentFields& f) override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    float radius = 0.6f;
    // The height of the ground; without one, the shadow lies at the object's own height.
    std::optional<float> ground = 0.f;

private:
    Vec3 Center() const;
};

// Says how a model is framed when it is drawn as an icon. Without one, the whole model is shown from the front.
class Portrait : public Component {
public:
    void Load(ComponentFields& f) override;

    Quat turn = Euler({8, 195, 0});  // of the camera
    float zoom = 1;
    Vec2 shift{0};  // of the frame, in fractions of the model's size
};

}  // namespace ferro
