#pragma once

#include <string>
#include <vector>

#include "engine/widgets/widget.h"

namespace ferro {

// Small sprites that fly out of a widget's rectangle, turn and shrink away. It plays whenever it is enabled.
class Sparkles final : public Widget {
public:
    void Load(ComponentFields& f) override;
    void Paint(Painter& painter, Vec2 size) override;

    // Starts again: the burst at once, then the steady rate.
    void Play();
    // Removes every sparkle and makes no more.
    void Stop();
    void Emit(int count);
    size_t Count() const { return sparkles.size(); }

    Color color;

private:
    struct Sparkle {
        Vec2 start;  // in fractions of the rectangle
        Vec2 travelled;
        Vec2 velocity;
        float scale, spin, age, life;
    };

    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
    void OnAnimate(float deltaTime) override;

    std::string sprite = "ui/sparkle";
    int burst = 0;
    float rate = 0;  // a second
    float life = 0.8f;
    float speed = 0;
    float gravity = 0;
    float sparkleSize = 28;
    float spread = 1;  // the share of the rectangle that they start in

    std::vector<Sparkle> sparkles;
    bool playing = false;
    float due = 0;
};

}  // namespace ferro
