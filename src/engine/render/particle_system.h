#pragma once

#include "engine/anim/curve.h"
#include "engine/render/draw_list.h"

namespace ferro {

struct ParticleShape;

// Emits and draws small flat figures (docs/content.md lists its fields). Switching it off clears them.
class ParticleSystem : public Drawable {
public:
    void Load(ComponentFields& f) override;

    // These three also act on the systems below this one. Play starts over; after Stop the particles live on.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return emitting || !particles.empty(); }
    size_t ParticleCount() const { return particles.size(); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    // Ranges that each new particle draws from. The rotation is in degrees, clockwise.
    Vec2 startSize{0.3f};
    Vec2 startRotation{0};
    Color tint = kWhite;

private:
    // The figure faces the camera, lies on the ground, or faces the camera with its tip along its motion.
    enum class Facing { camera, ground, motion };
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;  // 0..1
        float ageRate;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    void OnEnable() override;
    void OnAnimate(float deltaTime) override;
    void OnDisable() override;
    // What it strewed stays where it fell; the next stride starts from the new place.
    void OnTeleport() override { lastPosition.reset(); }
    void Restart();
    void RunEmitter(float deltaTime);
    void Spawn(Vec3 offset);
    template <class Action>
    static void ForTree(const Object& object, const Action& action);

    // When particles are made.
    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 0;
    int burst = 0;
    float rate = 0;
    float perMetre = 0;
    // Where they start and how they move.
    bool local = false;
    bool ring = false;
    float radius = 0;
    Vec3 box = kZero;
    Vec3 direction = kUp;
    float spread = 180;
    Vec2 speed{0};
    Vec3 drift = kZero;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    Vec2 life{0.6f};
    Vec2 spin{0};
    // How they look.
    std::shared_ptr<const ParticleShape> shape;
    Facing facing = Facing::camera;
    float stretch = 1;
    bool additive = false;
    std::vector<Color> palette{kWhite};
    Curve sizeOverLife, colorOverLife, alphaOverLife;

    std::vector<Particle> particles;
    Bounds extent;
    bool emitting = false;
    float time = 0;
    float owed = 0;  // the fraction of a particle that is left over
    std::optional<Vec3> lastPosition;
};

}  // namespace ferro
