// Turns profile changes into saves.
#include "game/core/core.h"
#include "game/core/global_events.h"
#include "game/match/game_core.h"
#include "game/profile/player_data.h"
#include "game/services/auth_manager.h"

namespace ferro {

void Core::WatchProfile() {
    Player->OnChanged.Subscribe(this, &Core::onPlayerDataChanged);
}

void Core::StartSaveTimer() {
    GlobalEvents::onFrameDelta.Subscribe(this, &Core::RunSaveTimer);
}

void Core::StopSaving() {
    Player->OnChanged.Unsubscribe(this);
    GlobalEvents::onFrameDelta.Unsubscribe(this);
    savePlayerDataRequest = false;
}

void Core::onPlayerDataChanged() {
    constexpr float kQuietSeconds = 0.25f;
    savePlayerDataRequest = true;
    savePlayerDataTimer = kQuietSeconds;
}

void Core::RunSaveTimer(float deltaTime) {
    if (!savePlayerDataRequest || savePlayerDataInProgress) return;
    savePlayerDataTimer -= deltaTime;
    if (savePlayerDataTimer >= 0 || GameCore::IsHere()) return;
    savePlayerDataInProgress = true;
    savePlayerDataRequest = false;
    Auth->SavePlayerData();
}

// The app may never get another frame, so this does not wait for the timer or for the match to end. The request
// stands: the upload is still to be considered if the game goes on.
void Core::WriteRequestedSave() const {
    if (savePlayerDataRequest) Player->SaveLocal();
    Player->WaitForLocalSave();
}

}  // namespace ferro
