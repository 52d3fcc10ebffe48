/*
 * Lays out the ground and four fences from two corner marks while the scene loads. The corners
 * give a middle and a size, and each box is placed and scaled from these, so moving a corner
 * refits everything.
 */
#include "game/match/map_bounds.h"

#include "engine/scene/component_fields.h"

namespace ferro {

FERRO_COMPONENT(MapBounds);

// The ground and the fences are unit boxes.
void MapBounds::Load(ComponentFields& f) {
    constexpr float kThickness = 4;
    constexpr float kFenceHeight = 12;  // no ragdoll or pickup flies over it
    Ref<Object> leftBottom, rightTop, ground;
    std::vector<Ref<Object>> fences;
    f.Bind("leftBottom", leftBottom);
    f.Bind("rightTop", rightTop);
    f.Bind("ground", ground);
    f.Bind("fences", fences);

    const Vec3 middle = Planar(leftBottom->Position() + rightTop->Position()) / 2.f;
    const Vec3 size = Planar(rightTop->Position() - leftBottom->Position());
    // Lowered by half its thickness, so that the top face is level with the middle point.
    ground->SetPosition(middle - kUp * (kThickness / 2));
    ground->SetLocalScale(size + kUp * kThickness);

    const std::array sides{kRight, -kRight, kForward, -kForward};
    // The loop pairs fences with sides by index, in the order right, left, forward, back, so the
    // counts must match.
    if (fences.size() != sides.size()) f.Fail("there must be four fences");
    for (size_t i = 0; i < sides.size(); ++i) {
        const Vec3 across = glm::abs(sides[i]);
        // On a map 100 wide and 60 deep, the right fence is centred 52 from the middle and 4
        // thick, so its inner face stands on the edge at 50. It is 68 long, which closes the
        // corners.
        fences[i]->SetPosition(middle + sides[i] * (size + kThickness) / 2.f);
        fences[i]->SetLocalScale(glm::mix(size + 2 * kThickness, Vec3(kThickness), across) + kUp * kFenceHeight);
    }
}

}  // namespace ferro
