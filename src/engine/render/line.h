#pragma once

#include "engine/anim/curve.h"
#include "engine/render/draw_list.h"

namespace ferro {

// A ribbon through points in the world, turned toward the camera. "widths" and "colors" run from its first point
// to its last.
class Line : public Drawable {
public:
    void Load(ComponentFields& f) override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    std::vector<Vec3> points;
    float width = 0.2f;
    Color color = kWhite;

protected:
    Curve widths, colors;
    bool additive = false;
};

// A line that follows its object and fades behind it. Switching it off, or teleporting it, clears it.
class Trail : public Line {
public:
    void Load(ComponentFields& f) override;
    void Clear();

    // How long a point stays, in seconds.
    float time = 0.25f;

private:
    void OnLateFrame(float deltaTime) override;
    void OnDisable() override;
    void OnTeleport() override { Clear(); }

    std::vector<double> born;  // per point
};

}  // namespace ferro
