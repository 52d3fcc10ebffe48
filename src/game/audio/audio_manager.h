#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ferro {

class AudioSource;

// Plays the game's sound: one theme that fades in and out, interface sounds, and sounds at places in the arena.
// Its sources are made once and used in turn.
class AudioManager : public Component {
public:
    enum class UISoundType {
        Click,
        PopupShow,
        PopupHide,
        Upgrade,
        WeaponChoose,
        Death,
        Respawn,
        Reward,
        ClickPlay,
        LevelUp,
        ChestOpen,
        ChestShow,
        CollectGem,
        AddExp
    };

    void Init();

    void PlayLobbyTheme();
    void PlayBattleTheme();
    // The theme fades out and then pauses.
    void PauseLobbyTheme() { themeIsPlaying = false; }
    void PauseBattleTheme() { themeIsPlaying = false; }

    void PlayUI(UISoundType type);
    void PlayWorldAudio(std::string_view clip, Vec3 position);

    // Silences everything, as while an ad plays. A touch more than a second later ends it too.
    void Mute();
    void Unmute();

private:
    static constexpr float maxThemeVolume = 0.65f;

    void OnFrame(float deltaTime) override;
    void ApplySettings() const;
    void PlayTheme(const std::vector<std::string>& clips);
    void FadeTheme(float deltaTime);

    Ref<AudioSource> themeSource;
    std::array<Ref<AudioSource>, 4> uiSources;
    size_t lastUiSource = 0;
    std::array<Ref<AudioSource>, 10> worldSources;
    size_t lastWorldSource = 0;
    bool themeIsPlaying = false;
    float themeVolume = 1;
    bool adjustThemeVol = true;
    bool inited = false;
    double muteTime = 0;
};

}  // namespace ferro
