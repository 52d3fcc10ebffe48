/*
 * Lists the kinds of power-up, with None as the empty default.
 */
#pragma once

namespace ferro {

enum class PowerUpType { None, QuadDamage, Regenerate, Haste };

}  // namespace ferro
