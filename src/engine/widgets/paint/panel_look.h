#pragma once

#include <vector>

#include "engine/base/color.h"

namespace ferro {

class Fields;

// Pixels with premultiplied alpha, as Color::Packed lays them out, top row first.
struct Pixmap {
    glm::ivec2 size{0};
    std::vector<uint32_t> pixels;
};

// A rounded rectangle with a rim around it, a darker lip below its face and a sheen above.
struct PanelLook {
    Color face = kWhite;
    Color lipColor = kClear;  // clear: a shade of the face
    Color rimColor = Color::FromBytes(0x1d, 0x1b, 0x33);
    float radius = 0;
    float rim = 0;
    float lip = 0;
    float sheen = 0;  // its height

    void Load(Fields& f);
    bool IsPlain() const { return rim == 0 && lip == 0 && sheen == 0; }
    // The look in whole pixels, its corners no rounder than a panel of `size` pixels allows.
    PanelLook InPixels(float pixelsPerUnit, Vec2 size) const;
    // How far the corners reach into the panel: left, bottom, right, top. What lies between them can be stretched.
    Vec4 Border() const;
    Pixmap Draw(glm::ivec2 size) const;

    bool operator==(const PanelLook&) const = default;
};

}  // namespace ferro
