/*
 * Reads the device settings from the preferences once, when the object is built, and answers from
 * its members afterwards. Each setter updates the member and the stored value together and then
 * raises onSettingsChanged, so listeners already see the new value.
 */
#include "game/core/local_settings.h"

#include "engine/os/app.h"
#include "engine/os/prefs_store.h"

namespace ferro {
namespace {

constexpr float kDefaultSens = 0.5f;
constexpr float kMinSens = 0.05f;

// A missing key counts as 1, so switches start out on; a stored value other than 1 means off.
bool ReadSwitch(const char* key) {
    return PrefsStore::GetInt(key, 1) == 1;
}

}  // namespace

LocalSettings::LocalSettings()
    : fps60(ReadSwitch(VALUE_FPS60)),
      sound(ReadSwitch(VALUE_SOUND)),
      music(ReadSwitch(VALUE_MUSIC)),
      sens(PrefsStore::GetFloat(VALUE_SENS, kDefaultSens)),
      language(PrefsStore::GetInt(VALUE_LANGUAGE)) {
    ApplyFrameRate();
}

void LocalSettings::ApplyFrameRate() const {
    App::SetTargetFrameRate(fps60 ? 60 : 30);
}

void LocalSettings::SetFPS60(bool on) {
    PrefsStore::SetInt(VALUE_FPS60, fps60 = on);
    ApplyFrameRate();
    onSettingsChanged.Raise();
}

void LocalSettings::SetSound(bool on) {
    PrefsStore::SetInt(VALUE_SOUND, sound = on);
    onSettingsChanged.Raise();
}

void LocalSettings::SetMusic(bool on) {
    PrefsStore::SetInt(VALUE_MUSIC, music = on);
    onSettingsChanged.Raise();
}

void LocalSettings::SetSens(float value) {
    // The clamped value is what gets stored: 0 becomes 0.05 and 2 becomes 1.
    PrefsStore::SetFloat(VALUE_SENS, sens = std::clamp(value, kMinSens, 1.f));
    onSettingsChanged.Raise();
}

void LocalSettings::SetLanguage(int value) {
    PrefsStore::SetInt(VALUE_LANGUAGE, language = value);
    onSettingsChanged.Raise();
}

}  // namespace ferro
