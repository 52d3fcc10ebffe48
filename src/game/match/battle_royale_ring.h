#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ferro {

// The safe circle, which closes in on the last fighters. Whoever stands outside it is poisoned.
class BattleRoyaleRing final : public Component {
public:
    void Load(ComponentFields& f) override;
    // Picks the centre, and starts out wide and unseen.
    void Init();
    void SetShown(bool shown) { graphics->SetActive(shown); }

    float radius() const { return scale * baseRadius; }
    bool IsOutside(Vec3 position) const { return IsNotCloserThan(position, 1); }
    // Whether the position lies at or beyond this share of the radius.
    bool IsNotCloserThan(Vec3 position, float fraction) const;

    std::vector<Ref<Object>> spawnPoints;  // the possible centres
    Vec3 randomCenter = kZero;

private:
    void OnFrame(float deltaTime) override;
    void setScale(float newScale);

    Ref<Object> graphics;  // drawn with a radius of 1
    float startScale = 0;
    float scaleSpeed = 0;
    float minScale = 0;
    float baseRadius = 0.13f;
    float scale = 0;
    bool startScaling = false;
};

}  // namespace ferro
