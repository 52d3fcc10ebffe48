#pragma once

#include "engine/base/event.h"

namespace ferro {

// The player's settings for this device. Each is stored and announced as it is set.
class LocalSettings {
public:
    static constexpr const char* VALUE_FPS60 = "FPS60";
    static constexpr const char* VALUE_SOUND = "Sound";
    static constexpr const char* VALUE_MUSIC = "Music";
    static constexpr const char* VALUE_SENS = "SENS";
    static constexpr const char* VALUE_LANGUAGE = "LANGUAGE";

    LocalSettings();

    bool FPS60() const { return fps60; }
    bool Sound() const { return sound; }
    bool Music() const { return music; }
    float Sens() const { return sens; }
    // The number of a Localization::PseudoLanguage; 0 follows the system.
    int Language() const { return language; }

    void SetFPS60(bool on);
    void SetSound(bool on);
    void SetMusic(bool on);
    void SetSens(float value);
    void SetLanguage(int value);

    Event<> onSettingsChanged;

private:
    void ApplyFrameRate() const;

    bool fps60;
    bool sound;
    bool music;
    float sens;
    int language;
};

}  // namespace ferro
