/*
 * Starts and ends a match in place of a network room. JoinRoom creates the player, clears the
 * flags of the previous match and counts the new game; LeftRoom acts only if the match has not
 * already ended.
 */
#include "game/match/room_connection.h"

#include "engine/base/log.h"
#include "engine/scene/blueprint.h"
#include "game/combat/character/character.h"
#include "game/combat/pickups/bonuses_spawner.h"
#include "game/core/core.h"
#include "game/data/game_settings.h"
#include "game/match/game_core.h"
#include "game/profile/player_data.h"
#include "game/services/analytics.h"

namespace ferro {

void RoomConnection::JoinRoom() {
    Log::Info("Enter waitAndStartGame JoinRoom");
    ForceDisconnect = false;
    Log::Info("on joined to room");
    // The player is registered with GameCore before the bonuses and analytics are started.
    GameCore::SetMe(Instantiate(Core::GameSettings->Templates.PlayerTemplate).Get<Character>());
    GameEnded = false;
    GameCore::Bonuses->OnJoinedRoomCustom();
    ++Core::Player->Stats().GamesPlayed;
    Analytics::GameStarted(EnumName(GameCore::TargetGameMode), Core::IsLastRequestedGameOnline);
}

void RoomConnection::LeftRoom() {
    Log::Info("Left room");
    // A match that was finished normally needs nothing more here.
    if (GameEnded) return;
    Log::Error("Left room without GameEnded");
    // With a player the run ends without delay; without one there is no run to close, so the lobby
    // loads directly.
    if (GameCore::Me) return GameCore::EndRun(0);
    GameCore::SetMe(nullptr);
    Core::LoadLobbyScene(nullptr);
}

}  // namespace ferro
