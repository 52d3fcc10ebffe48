/*
 * Emits particles, moves them and draws them as flat figures into the blended batch. In each frame
 * OnAnimate first ages and moves the existing particles and removes the expired, then RunEmitter
 * adds new ones from the burst, the rate and the distance covered. `time` is the emitter's clock,
 * `owed` carries fractions of a particle between frames, and `extent` collects positions for
 * WorldBounds. Play, Stop and Clear reach the systems on the object and all its descendants, while
 * Emit and Restart concern one system.
 */
#include "engine/render/particle_system.h"

#include "engine/base/random.h"
#include "engine/render/particle_shapes.h"
#include "engine/scene/component_fields.h"

namespace ferro {
namespace {

constexpr size_t kMaxParticles = 400;
// An emitter that moves further than this in a frame was put somewhere else, and leaves no trail on the way.
constexpr float kLongestStride = 4;

float DrawFrom(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

}  // namespace

FERRO_COMPONENT(ParticleSystem);

void ParticleSystem::Load(ComponentFields& f) {
    f("burst", burst);
    f("rate", rate);
    f("perMetre", perMetre);
    f("delay", delay);
    f("duration", duration);
    // Needs the three values read above. Without a duration, a steady source runs on by default,
    // while a mere burst ends after it has fired.
    loop = f.Get("loop", duration == 0 && (rate > 0 || perMetre > 0));
    f("play", playOnEnable);

    f("local", local);
    f("ring", ring);
    f("radius", radius);
    f("box", box);
    direction = Normalized(f.Get("direction", direction));
    f("spread", spread);
    f("speed", speed);
    f("drift", drift);
    f("gravity", gravity);
    f("drag", drag);
    f("orbit", orbit);
    f("life", life);
    // Spawn divides by the lifetime, so zero must not get through.
    if (life.x <= 0 || life.y <= 0) f.Fail("a particle needs some time to live");
    f("rotation", startRotation);
    f("spin", spin);

    const Json* figure = f.Take("shape");
    shape = figure ? ParticleShape::Load(*figure) : ParticleShape::Circle();
    f("facing", facing);
    f("stretch", stretch);
    f("additive", additive);
    f("size", startSize);
    if (const Json* color = f.Take("color")) {
        palette = color->IsArray() ? ReadAs<std::vector<Color>>(*color) : std::vector{ReadAs<Color>(*color)};
        if (palette.empty()) color->Fail("there are no colours");
    }
    f("sizes", sizeOverLife);
    f("colors", colorOverLife);
    f("alphas", alphaOverLife);
}

template <class Action>
void ParticleSystem::ForTree(const Object& object, const Action& action) {
    if (ParticleSystem* system = object.Get<ParticleSystem>()) action(*system);
    for (const Object* child : object.Children()) ForTree(*child, action);
}

void ParticleSystem::Play() {
    ForTree(Obj(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    ForTree(Obj(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForTree(Obj(), [](ParticleSystem& system) { system.particles.clear(); });
}

// Starts the clock below zero to wait out the delay. Forgetting the last position keeps the first
// stride at zero, so a moved emitter does not count the way there. Particles already in flight
// stay.
void ParticleSystem::Restart() {
    emitting = IsLive();
    time = -delay;
    owed = 0;
    lastPosition.reset();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && IsLive(); ++i) Spawn(kZero);
}

void ParticleSystem::Spawn(Vec3 offset) {
    // At the limit new particles are dropped silently; the older ones are not replaced.
    if (particles.size() == kMaxParticles) return;
    Rng& rng = Random::Cosmetic();
    Vec3 heading, position;
    if (ring) {
        // A ring sends particles outward in the object's horizontal plane, starting on the circle
        // itself; "direction" and "spread" play no part.
        heading = Euler(kUp * rng.Range(0.f, 360.f)) * kForward;
        position = heading * radius;
    } else {
        // Drawing the cosine evenly, rather than the angle, spreads headings evenly over the cone
        // instead of crowding them at its middle. A spread of 0 gives no tilt, and 90 covers a
        // half sphere.
        const float tilt = std::acos(rng.Range(std::cos(spread * kDegToRad), 1.f)) * kRadToDeg;
        const Quat roll = AngleAxis(rng.Range(0.f, 360.f), kForward);
        heading = LookRotation(direction) * roll * AngleAxis(tilt, kUp) * kForward;
        // The cube root fills the ball evenly: a value of 0.125 gives half the radius, which
        // encloses an eighth of the volume.
        position = rng.OnUnitSphere() * radius * std::cbrt(rng.Value());
    }
    for (int axis = 0; axis < 3; ++axis) position[axis] += box[axis] * rng.Range(-0.5f, 0.5f);

    // Age is a share of the lifetime, so the rate is its inverse: a life of 2 seconds adds 0.5 per
    // second, and the particle expires at 1.
    Particle particle{position,
                      heading * DrawFrom(speed),
                      0,
                      1 / DrawFrom(life),
                      DrawFrom(startSize),
                      DrawFrom(startRotation),
                      DrawFrom(spin),
                      palette[size_t(rng.Range(0, int(palette.size())))] * tint};
    // Particles in world space take the object's place and scale once, here, and no longer follow
    // it. Local ones are converted in Draw instead, and ignore the offset.
    if (!local) {
        const float scale = Obj().Scale().x;
        particle.position = Obj().TransformPoint(position) + offset;
        particle.velocity = Obj().TransformDirection(particle.velocity) * scale;
        particle.size *= scale;
    }
    particles.push_back(particle);
    extent.Add(particle.position);
}

void ParticleSystem::RunEmitter(float deltaTime) {
    const Vec3 position = Obj().Position();
    Vec3 stride = position - lastPosition.value_or(position);
    if (glm::length(stride) > kLongestStride) stride = kZero;
    lastPosition = position;

    // The burst fires in the one frame where the clock passes from zero or below to above it.
    // Without a delay that is the first frame.
    const float before = std::exchange(time, time + deltaTime);
    if (time <= 0) return;
    if (before <= 0) Emit(burst);
    // Keeps slow rates exact: 30 per second at 60 frames per second owes 0.5 each frame, so one
    // particle appears every second frame.
    owed += rate * deltaTime + perMetre * glm::length(stride);
    // Spread along the stride, or a fast projectile would leave clumps.
    const int count = int(owed);
    // With a count of 4, they start 0, 1/4, 1/2 and 3/4 of the stride behind the present position.
    for (int i = 0; i < count; ++i) Spawn(-stride * (float(i) / float(count)));
    owed -= float(count);

    if (time < duration) return;
    emitting = loop;
    // Starting the next round from zero makes its burst fire again, without the delay. With no
    // duration the clock just runs on, so the burst comes once.
    if (duration > 0) time = 0;
}

void ParticleSystem::OnAnimate(float deltaTime) {
    if (!IsPlaying()) return;
    // An exponential damps the same over two half steps as over one whole, whatever the frame
    // rate.
    const float damping = std::exp(-drag * deltaTime);
    // Local positions are relative to the object already, so their orbit is around zero.
    const Vec3 axis = local ? kZero : Obj().Position();
    const Quat swirl = orbit != 0 ? Euler(kUp * orbit * deltaTime) : kNoRotation;
    extent = {};
    for (Particle& particle : particles) {
        particle.age += particle.ageRate * deltaTime;
        particle.velocity = particle.velocity * damping - kUp * (gravity * deltaTime);
        particle.position += (particle.velocity + drift) * deltaTime;
        if (orbit != 0) {
            particle.position = axis + swirl * (particle.position - axis);
            particle.velocity = swirl * particle.velocity;
        }
        particle.rotation += particle.spin * deltaTime;
        extent.Add(particle.position);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
    // Comes last, so that new particles are first drawn where they were spawned, not aged or
    // moved.
    if (emitting) RunEmitter(deltaTime);
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {};
    const float reach = 2 * startSize.y * stretch;
    const Bounds grown{extent.min - reach, extent.max + reach};
    return local ? grown.Transformed(Obj().WorldMatrix()) : grown;
}

void ParticleSystem::Draw(DrawList& list) const {
    const bool onGround = facing == Facing::ground;
    // On the ground the figure lies flat with its tip toward the world's forward; otherwise it
    // faces the camera.
    const Vec3 right = onGround ? kRight : list.view.rotation * kRight;
    const Vec3 up = onGround ? kForward : list.view.rotation * kUp;
    const float scale = local ? Obj().Scale().x : 1;
    for (const Particle& particle : particles) {
        float angle = particle.rotation * kDegToRad;
        if (facing == Facing::motion) {
            const Vec3 motion = local ? Obj().TransformDirection(particle.velocity + drift) : particle.velocity + drift;
            // Measures from `up` toward `right`, the same way that `along` turns below: motion
            // straight to the right gives 90 degrees and points the tip there.
            angle += std::atan2(glm::dot(motion, right), glm::dot(motion, up));
        }
        // Unless told otherwise, a particle shrinks away at the end of its life.
        const float growth = !sizeOverLife.Empty()   ? sizeOverLife.Evaluate(particle.age)
                             : alphaOverLife.Empty() ? std::min(2.5f * (1 - particle.age), 1.f)
                                                     : 1;
        // The default growth stays at 1 up to an age of 0.6, then falls to 0.5 at 0.8 and 0 at 1.
        // With "alphas" but no "sizes" the size is kept, and fading is left to the curve.
        const float size = particle.size * scale * growth;
        const Vec3 across = (right * std::cos(angle) - up * std::sin(angle)) * size;
        const Vec3 along = (up * std::cos(angle) + right * std::sin(angle)) * (size * stretch);
        const Vec3 center = local ? Obj().TransformPoint(particle.position) : particle.position;
        Color color = colorOverLife.Empty() ? particle.color
                                            : particle.color * Color::FromVec4(colorOverLife.Sample(particle.age));
        if (!alphaOverLife.Empty()) color.a *= alphaOverLife.Evaluate(particle.age);

        // Must precede the corners, because the indices refer to the vertices added next.
        list.blended.AddTriangles(shape->triangles);
        for (const Vec3 corner : shape->corners) {
            list.blended.AddUnlit(center + across * corner.x + along * corner.y, color.WithAlpha(color.a * corner.z),
                                  additive);
        }
    }
}

}  // namespace ferro
