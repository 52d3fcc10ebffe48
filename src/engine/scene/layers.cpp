/*
 * Reads the layer names and builds a symmetric table of which layers collide, one bit mask per
 * layer.
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"

namespace ferro {
namespace {

std::vector<std::string> names;
std::vector<LayerMask> collisions;

}  // namespace

std::optional<int> Layers::Find(std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return int(i);
    }
    return {};
}

int Layers::Index(std::string_view name) {
    const std::optional<int> index = Find(name);
    if (!index) throw AssetError(fmt::format("Layers.json: there is no layer \"{}\"", name));
    return *index;
}

LayerMask Layers::CollidesWith(int layer) {
    return collisions[size_t(layer)];
}

void Layers::Load() {
    const Json file = Assets::LoadJson("Layers");
    // LayerMask has 32 bits, one per layer, so a 33rd layer would have none.
    if (file.Members().empty() || file.Members().size() > 32) file.Fail("expected 1 to 32 layers");
    names.clear();
    // The names must be complete before the loop below, where a layer may list one that comes
    // after it.
    for (const auto& member : file.Members()) names.push_back(member.key);
    collisions.assign(names.size(), 0);
    for (const auto& [name, others] : file.Members()) {
        for (const Json& other : others.Items()) {
            // Set both ways: if layer 0 lists layer 2, collisions[0] gains 4 and collisions[2]
            // gains 1.
            collisions[size_t(Index(name))] |= Mask(other.String());
            collisions[size_t(Index(other.String()))] |= Mask(name);
        }
    }
}

}  // namespace ferro
