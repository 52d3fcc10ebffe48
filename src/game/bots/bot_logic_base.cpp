/*
 * Translates a world direction into stick input for the character and turns contact with a wall
 * into a short walk away from it. Both helpers overwrite the controller's Move, so the last call
 * in a frame decides the course.
 */
#include "game/bots/bot_logic_base.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/bots/bot_controller.h"
#include "game/combat/character/character.h"

namespace ferro {

BotLogicBase::BotLogicBase(BotController& controller) : c(controller), character(*controller.character) {
    c.Move = {0, 0};
    c.Fire = false;
}

void BotLogicBase::moveAlong(Vec3 direction) {
    // The stick is read relative to forwardDirection, so its rotation is undone first. Normalizing
    // gives a full push however long the given direction is.
    const Vec3 local = Normalized(Inverse(character.forwardDirection->Rotation()) * Planar(direction));
    c.Move = {local.x, local.z};
}

void BotLogicBase::backOff(const Collision& collision, float minSeconds, float maxSeconds) {
    const int layer = collision.other.Obj().Layer();
    // Other layers leave both the course and the timer as they were.
    if (layer != Layers::Index("Obstacles") && layer != Layers::Index("PlayerObstacles")) return;
    moveAlong(collision.normal);
    inputOverrideByCollisionTimer = Random::Range(minSeconds, maxSeconds);
}

}  // namespace ferro
