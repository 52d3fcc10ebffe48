/*
 * Keeps a list of short-lived sprites: Emit adds them with random motion, OnAnimate moves and
 * removes them, and Paint derives their size and turn from their age. Play sends the burst and
 * lets OnAnimate add more at the steady rate.
 */
#include "engine/widgets/sparkles.h"

#include "engine/base/random.h"
#include "engine/scene/component_fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/paint/painter.h"

namespace ferro {

FERRO_COMPONENT(Sparkles);

void Sparkles::Load(ComponentFields& f) {
    f("sprite", sprite);
    f("color", color);
    f("burst", burst);
    f("rate", rate);
    f("life", life);
    f("speed", speed);
    f("gravity", gravity);
    f("size", sparkleSize);
    f("spread", spread);
    if (!Image::SpriteExists(sprite)) f.Fail("there is no sprite \"" + sprite + "\"");
}

void Sparkles::Play() {
    playing = true;
    Emit(burst);
}

void Sparkles::Stop() {
    playing = false;
    sparkles.clear();
}

void Sparkles::Emit(int count) {
    constexpr float kMaxSpin = 180;
    if (!IsLive()) return;
    Rng& random = Random::Cosmetic();
    for (int i = 0; i < count; ++i) {
        // A spread of 1 reaches from 0 to 1 on both axes, so sparkles start within the ellipse
        // that fits the rectangle.
        const Vec2 start = 0.5f + random.InsideUnitCircle() * spread / 2.f;
        const Vec2 velocity = Normalized(random.InsideUnitCircle()) * speed * random.Range(0.35f, 1.f);
        sparkles.push_back({start, Vec2(0), velocity, random.Range(0.55f, 1.f), random.Range(-kMaxSpin, kMaxSpin), 0,
                            life * random.Range(0.7f, 1.f)});
    }
}

void Sparkles::OnAnimate(float deltaTime) {
    constexpr float kDrag = 1.5f;
    for (Sparkle& sparkle : sparkles) {
        sparkle.age += deltaTime;
        // Gravity is taken off because y points up; a positive one pulls down.
        sparkle.velocity -= (sparkle.velocity * kDrag + Vec2(0, gravity)) * deltaTime;
        sparkle.travelled += sparkle.velocity * deltaTime;
    }
    std::erase_if(sparkles, [](const Sparkle& sparkle) { return sparkle.age >= sparkle.life; });
    // Sparkles from a direct Emit still move and age while nothing is playing.
    if (!playing) return;
    // The fraction is carried over: at 1.5 sparkles a frame, one comes now and two in the next.
    // They are added after the ageing, so they start at age 0.
    for (due += rate * deltaTime; due >= 1; --due) Emit(1);
}

void Sparkles::Paint(Painter& painter, Vec2 size) {
    constexpr float kGrowShare = 0.15f;
    // Each sparkle starts from the widget's own transform, not from the one before it.
    const Affine base = painter.toScreen;
    for (const Sparkle& sparkle : sparkles) {
        const float t = sparkle.age / sparkle.life;
        // Grows during the first 15% of its life, then shrinks ever faster: 0.875 of its scale at
        // half its life, 0 at the end. OnAnimate removes it before this could turn negative.
        const float scale = sparkle.scale * std::min(t / kGrowShare, 1 - t * t * t);
        painter.toScreen = base * Affine::Move(sparkle.start * size + sparkle.travelled) *
                           Affine::Turn(sparkle.spin * sparkle.age) * Affine::Scale(Vec2(scale));
        painter.DrawSprite({Vec2(-sparkleSize / 2), Vec2(sparkleSize / 2)}, sprite, color);
    }
}

}  // namespace ferro
