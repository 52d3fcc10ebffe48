/*
 * Names the kinds of match; each concrete rules class returns its own from Type().
 */
#pragma once

namespace ferro {

enum class GameMode { IO, BattleRoyale, BossFight, Arena };

}  // namespace ferro
