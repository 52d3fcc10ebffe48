/*
 * Runs pooled patches of ground that hurt those who stand in them. Init resets a patch for its new
 * owner, trigger events keep the list of characters inside, and OnFrame ticks them, fades the
 * patch out and returns it to the pool. FireArea supplies what a tick does.
 */
#include "game/combat/hazards/battle_area.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component_fields.h"
#include "game/combat/character/character.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"

namespace ferro {
namespace {

constexpr float kHeight = 0.1f;
constexpr float kFirstTickDelay = 0.1f;
constexpr float kTickPeriod = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSlowedSeconds = 0.95f;

}  // namespace

FERRO_COMPONENT(FireArea);

void BattleArea::Load(ComponentFields& f) {
    f.Bind("particles", particles);
    f.Bind("patch", patch);
}

void BattleArea::Init(Character& newOwner, Vec3 position, float time, int64_t damagePerTick, float scale) {
    owner = &newOwner;
    damage = damagePerTick;
    timer = time;
    // Pooled objects carry over their last use, so all running state is reset here. Rotation is
    // left alone, which lets LaySquare set it beforehand.
    tickTimer = kFirstTickDelay;
    stoping = false;
    charsInside.clear();
    Obj().SetPosition(Planar(position) + kUp * kHeight);
    Obj().SetLocalScale(Vec3(scale));
    patch->SetLocalScale(kOne);
    particles->Play();
}

void BattleArea::OnTriggerEnter(Collider& other) {
    Character* character = other.Obj().Get<Character>();
    if (!character || character->isDead() || character == owner || (owner && character->Master() == owner)) return;
    // A second entry for the same character would make it suffer twice per tick.
    if (std::ranges::count(charsInside, character, &Ref<Character>::Get) == 0) charsInside.emplace_back(character);
}

void BattleArea::OnTriggerExit(Collider& other) {
    std::erase_if(charsInside, [&](const Ref<Character>& inside) { return inside && &inside->Obj() == &other.Obj(); });
}

void BattleArea::OnFrame(float deltaTime) {
    // Must come before the tick, which dereferences each entry.
    std::erase_if(charsInside, [](const Ref<Character>& inside) { return !inside || inside->isDead(); });
    if ((tickTimer -= deltaTime) <= 0) {
        // Set afresh, not added to, so a long frame brings one tick at most. An area of 3 seconds
        // ticks at about 0.1, 1.1 and 2.1.
        tickTimer = kTickPeriod;
        for (size_t i = charsInside.size(); i-- > 0;) onAreaTicked(*charsInside[i]);
    }

    if ((timer -= deltaTime) > kFadeSeconds) return;
    // The exchange stops the particles once, though this point is reached on each frame of the
    // fade. Ticks go on during it.
    if (!std::exchange(stoping, true)) particles->Stop();
    patch->SetLocalScale(Vec3(Clamp01(timer / kFadeSeconds)));
    if (timer <= 0) Core::ReturnToPool(Obj());
}

void FireArea::LaySquare(Character& owner, Vec3 position, Quat rotation, float time, int64_t damagePerTick) {
    auto* area = Core::GetFromPool<FireArea>(Core::GameSettings->Templates.fireAreaSquare);
    if (!area) return;
    area->Obj().SetRotation(rotation);
    area->Init(owner, position, time, damagePerTick, 1);
}

void FireArea::onAreaTicked(Character& character) {
    character.ApplyDamage(damage, owner, false, false, Character::DamageSource::MagicArea);
    // Slightly shorter than the time between ticks, so the slowdown soon wears off for someone who
    // has left.
    character.Inflict<CharStatusDirt>(kSlowedSeconds, kTickPeriod);
}

}  // namespace ferro
