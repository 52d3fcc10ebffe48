#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ferro {

class Character;
class ParticleSystem;

// A pooled patch of ground that acts, once a second, on its owner's enemies inside it.
class BattleArea : public Component {
public:
    void Load(ComponentFields& f) override;
    void Init(Character& newOwner, Vec3 position, float time, int64_t damagePerTick, float scale);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void onAreaTicked(Character& character) = 0;

    Ref<Character> owner;
    int64_t damage = 0;

private:
    void OnFrame(float deltaTime) override;

    Ref<ParticleSystem> particles;
    Ref<Object> patch;  // shrinks away at the end
    std::vector<Ref<Character>> charsInside;
    float timer = 0;
    float tickTimer = 0;
    bool stoping = false;
};

// Burning ground: it hurts and slows.
class FireArea final : public BattleArea {
public:
    // One square of a trail.
    static void LaySquare(Character& owner, Vec3 position, Quat rotation, float time, int64_t damagePerTick);

private:
    void onAreaTicked(Character& character) override;
};

}  // namespace ferro
