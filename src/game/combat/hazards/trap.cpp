/*
 * Loads the one value a trap holds, as a required field.
 */
#include "game/combat/hazards/trap.h"

#include "engine/scene/component_fields.h"

namespace ferro {

FERRO_COMPONENT(Trap);

void Trap::Load(ComponentFields& f) {
    f.Require("damage", damage);
}

}  // namespace ferro
