/*
 * Moves one pooled lightning object in either of two ways. StartFrom makes it a chain: OnFrame
 * rests on a target, then jumps to the nearest fresh one until nextTarget finds none. StartFromTo
 * makes it a single bolt, steered by a coroutine while disableUpdate keeps OnFrame out of the way.
 * Both end by returning the object to the pool.
 */
#include "game/combat/hazards/lightning_controller.h"

#include "engine/render/line.h"
#include "engine/scene/component_fields.h"
#include "game/combat/character/character.h"
#include "game/combat/view/view_effects.h"
#include "game/core/core.h"
#include "game/match/game_core.h"

namespace ferro {
namespace {

constexpr int kChainDamage = 25;
constexpr float kChainRange = 14;
constexpr float kRestSeconds = 0.5f;
constexpr float kBoltStepPerFrame = 0.7f;

}  // namespace

FERRO_COMPONENT(LightningController);

void LightningController::Load(ComponentFields& f) {
    f("maxMoves", maxMoves);
    f.Bind("strike", strike);
    trails = Obj().GetAllInChildren<Trail>();
}

void LightningController::appearAt(Vec3 position) {
    Obj().SetPosition(position);
    strike->SetActive(false);
    // Cleared after the move, or the trails would draw a streak from the object's previous place.
    for (Trail* trail : trails) trail->Clear();
}

void LightningController::StartFrom(Character& newOwner, Character& first) {
    disableUpdate = false;
    owner = &newOwner;
    // Must be empty before moveFrom, which takes an empty list to mean the start of the chain and
    // spares that character.
    chars.clear();
    appearAt(first.Position() + kHeight);
    moveFrom(first);
}

void LightningController::moveFrom(Character& target) {
    currentTarget = &target;
    Obj().SetPosition(target.Position() + kHeight);
    if (!chars.empty()) {
        PlayEffect(strike);
        target.ApplyDamage(kChainDamage, owner, false, false, Character::DamageSource::Lightning);
    }
    waitTime = kRestSeconds;
    chars.emplace_back(&target);
}

Character* LightningController::nextTarget() const {
    // The list includes the unharmed first character, so a maxMoves of 3 allows three strikes.
    if (int(chars.size()) > maxMoves || !currentTarget) return nullptr;
    return GameCore::NearestOnScreen(currentTarget->Position(), kChainRange, [this](const Character& character) {
        return !character.isDead() && &character != owner.Get() &&
               std::ranges::count(chars, &character, &Ref<Character>::Get) == 0;
    });
}

void LightningController::OnFrame(float deltaTime) {
    if (disableUpdate) return;
    if ((waitTime -= deltaTime) > 0) {
        // Rides along with the target while it rests, and stays put if the target is gone.
        if (currentTarget) Obj().SetPosition(currentTarget->Position() + kHeight);
    } else if (Character* next = nextTarget()) {
        moveFrom(*next);
    } else {
        Core::ReturnToPool(Obj());
    }
}

Routine LightningController::StartFromTo(Vec3 from, Ref<Character> target) {
    disableUpdate = true;
    appearAt(from);
    for (bool arrived = false; !arrived;) {
        co_await NextFrame();
        // The goal is read again each frame, so the bolt follows a moving target. If the target
        // vanishes, the goal is the bolt's own position and it strikes where it is.
        const Vec3 goal = target ? target->Position() + kHeight : Obj().Position();
        Obj().SetPosition(MoveTowards(Obj().Position(), goal, kBoltStepPerFrame));
        // Exact equality works because MoveTowards lands on the goal once it is within one step.
        arrived = Obj().Position() == goal;
    }
    PlayEffect(strike);
    co_await Seconds(kRestSeconds);
    Core::ReturnToPool(Obj());
}

}  // namespace ferro
