#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/widgets/widgets_fwd.h"

namespace ferro {

// The numbers that spring from whoever is hurt. When all are in use, a hit shows none.
class HitDamageUI final : public Component {
public:
    void Load(ComponentFields& f) override;
    void ShowDamage(int64_t damage, bool isCritical, Vec3 worldPosition);

private:
    struct TextObject {
        Ref<Box> parentRt;  // active while the number is in use
        Ref<Text> textField;
        Vec3 worldPosition = kZero;
        float timer = 0;
    };

    void OnLateFrame(float deltaTime) override;
    void OnDisable() override;

    std::vector<TextObject> textObjects;
    Color damageColor, criticalDamageColor;
};

}  // namespace ferro
