#pragma once

#include "engine/scene/component.h"

namespace ferro {

class CharSkin;
class ParticleSystem;

// The hero who stands in the lobby scene. The static operations do nothing while that scene is not loaded.
class LobbyCharacterManager : public Component {
public:
    // A preview; the next change of the profile's hero or weapon replaces it.
    static void Spawn(int skinId, int weaponId);
    // Puts the profile's own hero and weapon back after a preview.
    static void SpawnOwn();
    // The camera whose picture the screens show as "camera:skinsCamera".
    static void SetActiveSkinsCamera(bool active);
    static void SetActiveLobbyCharacter(bool active);
    // Gives the models back to their pools.
    static void CleanBeforeExit();

    void Load(ComponentFields& f) override;

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;
    void onPlayerChanged();
    void setModel(int skinId, int weaponId);

    static inline Ref<LobbyCharacterManager> instance;

    Ref<ParticleSystem> cloudsSkins;
    Ref<CharSkin> playerSpawn;
    Ref<Object> skinsCamera;
    int currentSkinId = -1;
    int currentWeaponId = -1;
};

// Keeps its object looking at a target.
class LobbyCamera : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnFrame(float deltaTime) override;

    Ref<Object> target;
};

}  // namespace ferro
