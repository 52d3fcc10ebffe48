#pragma once

#include <memory>
#include <vector>

#include "engine/assets/json.h"
#include "engine/base/color.h"

namespace ferro {

// Coloured triangles built from a tree of primitives (docs/content.md describes the parts).
struct Model {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
        bool glow;  // ignores the light
    };
    // A corner of the shell that is drawn inside out, a little larger than the model, as its ink outline.
    struct ShellPoint {
        Vec3 position;
        Vec3 outward;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> solid;
    std::vector<uint32_t> translucent;
    std::vector<ShellPoint> shell;
    std::vector<uint32_t> shellTriangles;
    // The corners of each part that casts a shadow.
    std::vector<std::vector<Vec3>> casters;
    Bounds bounds;

    // Equal descriptions share one model for as long as anything uses it. A close-up has rounder smooth parts.
    static std::shared_ptr<const Model> Load(const Json& part, bool closeUp);
};

}  // namespace ferro
