/*
 * Keeps the lobby's hero dressed as the profile says, and lets screens try other skins and weapons
 * on it. Static calls reach the scene's object through instance, which OnCreate sets and
 * CleanBeforeExit clears. Profile changes go through onPlayerChanged, which remembers what it
 * applied; previews go straight to setModel and leave that memory alone. A second component turns
 * its object towards a target.
 */
#include "game/ui/lobby/lobby_character_manager.h"

#include "engine/render/particle_system.h"
#include "engine/scene/component_fields.h"
#include "game/combat/view/char_skin.h"
#include "game/core/core.h"
#include "game/profile/player_data.h"

namespace ferro {

FERRO_COMPONENT(LobbyCharacterManager);
FERRO_COMPONENT(LobbyCamera);

void LobbyCharacterManager::Spawn(int skinId, int weaponId) {
    if (instance) instance->setModel(skinId, weaponId);
}

void LobbyCharacterManager::SpawnOwn() {
    if (instance) Spawn(Core::Player->CurrentSkin(), Core::Player->CurrentWeapon());
}

void LobbyCharacterManager::SetActiveSkinsCamera(bool active) {
    if (instance) instance->skinsCamera->SetActive(active);
}

void LobbyCharacterManager::SetActiveLobbyCharacter(bool active) {
    if (instance) instance->playerSpawn->SetActive(active);
}

void LobbyCharacterManager::CleanBeforeExit() {
    if (!instance) return;
    instance->playerSpawn->ReturnToPool();
    // Nothing may take models out again in the moments before the scene goes.
    Core::Player->OnChanged.Unsubscribe(instance);
    instance = nullptr;
}

void LobbyCharacterManager::Load(ComponentFields& f) {
    f.Bind("cloudsSkins", cloudsSkins);
    f.Bind("playerSpawn", playerSpawn);
    f.Bind("skinsCamera", skinsCamera);
}

void LobbyCharacterManager::OnCreate() {
    if (!Core::UI) return;  // the scene was opened without the start-up
    instance = this;
    Core::Player->OnChanged.Subscribe(this, &LobbyCharacterManager::onPlayerChanged);
    // The event reports later changes, so the first model is set by hand.
    onPlayerChanged();
}

void LobbyCharacterManager::OnFrame(float) {
    playerSpawn->UpdateShadow();
}

void LobbyCharacterManager::onPlayerChanged() {
    const int skinId = Core::Player->CurrentSkin(), weaponId = Core::Player->CurrentWeapon();
    // Changes of other profile data stop here and leave a preview standing.
    if (skinId == currentSkinId && weaponId == currentWeaponId) return;
    // Must run before the ids are stored, because setModel compares the new skin with the old one.
    setModel(skinId, weaponId);
    currentSkinId = skinId;
    currentWeaponId = weaponId;
}

void LobbyCharacterManager::setModel(int skinId, int weaponId) {
    constexpr int kCloudPuffs = 15;
    playerSpawn->SetSkin(skinId);
    playerSpawn->SetWeapon(weaponId);
    playerSpawn->SetLobby(true);
    playerSpawn->SetActive(true);
    // No puff for the first model, while the id is still -1. With own skin 2, a preview of 5 puffs
    // and the return to 2 does not.
    if (currentSkinId >= 0 && skinId != currentSkinId) cloudsSkins->Emit(kCloudPuffs);
}

void LobbyCamera::Load(ComponentFields& f) {
    f.Bind("target", target);
}

void LobbyCamera::OnFrame(float) {
    Obj().SetRotation(LookRotation(target->Position() - Obj().Position()));
}

}  // namespace ferro
