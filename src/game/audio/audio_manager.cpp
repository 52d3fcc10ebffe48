/*
 * Plays themes and effects through a fixed set of sources made in Init. Interface and world sounds
 * each go round their own pool, so a new sound takes the source used longest ago, even if that one
 * is still playing. The theme has a single source: starting or pausing it only sets flags, and the
 * frame update moves its volume step by step. Until Init has run, the play calls return without
 * playing and nothing is faded.
 */
#include "game/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "game/core/core.h"
#include "game/core/local_settings.h"
#include "game/data/game_settings.h"
#include "game/profile/profile_news.h"

namespace ferro {
namespace {

// The clip is a view of a string held by the audio settings, so it is for immediate use and must
// not outlive them.
struct UISound {
    std::string_view clip;  // empty for none
    bool variesInPitch = false;
};

std::string_view AnyOf(const std::vector<std::string>& clips) {
    return clips.empty() ? std::string_view() : clips[size_t(Random::Cosmetic().Range(0, int(clips.size())))];
}

UISound SoundOf(AudioManager::UISoundType type) {
    using enum AudioManager::UISoundType;
    const AudioSettings& clips = Core::GameSettings->Audio;
    switch (type) {
        case Click: return {AnyOf(clips.Clicks), true};
        case PopupShow: return {AnyOf(clips.PopupShow), true};
        case PopupHide: return {AnyOf(clips.PopupHide), true};
        case Upgrade: return {clips.Upgrade, true};
        case WeaponChoose: return {clips.WeaponChoose, true};
        case Death: return {clips.Death, true};
        case Respawn: return {clips.Respawn, true};
        case LevelUp: return {clips.LevelUp, true};
        // From here on the pitch flag keeps its default, so these sounds play at pitch 1.
        case Reward: return {clips.Reward};
        case ClickPlay: return {clips.ClickPlay};
        case ChestOpen: return {clips.ChestOpen};
        case ChestShow: return {clips.ChestShow};
        case CollectGem: return {clips.CollectGem};
        case AddExp: return {clips.AddExp};
    }
    return {};
}

void Play(AudioSource& source, std::string_view clip) {
    // An empty name sets null, so a reused source does not keep the clip it played before.
    source.clip = clip.empty() ? nullptr : &AudioClip::Load(clip);
    source.Play();
}

}  // namespace

void AudioManager::Init() {
    themeSource = &Object::Create("theme audio", &Obj()).Add<AudioSource>();
    themeSource->loop = true;
    themeSource->group = MixerGroup::Music;
    // Starts silent so that the first theme rises from zero: at 1 per second it reaches its full
    // 0.65 after 0.65 seconds.
    themeSource->volume = 0;

    Object& interface = Object::Create("ui audios", &Obj());
    for (Ref<AudioSource>& source : uiSources) source = &interface.Add<AudioSource>();
    for (Ref<AudioSource>& source : worldSources) {
        // Each world source has an object of its own, because PlayWorldAudio moves that object to
        // the place of the sound. The interface sources can share one.
        source = &Object::Create("world audio source", &Obj()).Add<AudioSource>();
        source->spatial = true;
        source->minDistance = 5;
        source->maxDistance = 15;
    }

    Core::LocalSettings->onSettingsChanged.Subscribe(this, &AudioManager::ApplySettings);
    ProfileNews::onRewardHeard.Subscribe(this, [this] { PlayUI(UISoundType::ChestShow); });
    inited = true;
    // The subscription reports later changes only, so the settings as they stand are applied once
    // by hand.
    ApplySettings();
}

void AudioManager::ApplySettings() const {
    // Levels are in decibels, where 0 means unchanged, not silent.
    Mixer::SetFloat("MusicVolume", Core::LocalSettings->Music() ? 0 : Mixer::kSilentDecibels);
    Mixer::SetFloat("SoundsVolume", Core::LocalSettings->Sound() ? 0 : Mixer::kSilentDecibels);
}

void AudioManager::PlayLobbyTheme() {
    PlayTheme(Core::GameSettings->Audio.LobbyClips);
}

void AudioManager::PlayBattleTheme() {
    PlayTheme(Core::GameSettings->Audio.BattleClips);
}

void AudioManager::PlayTheme(const std::vector<std::string>& clips) {
    // An empty list leaves the current theme as it is, including a fade that is under way.
    if (!inited || clips.empty()) return;
    themeVolume = 1;
    adjustThemeVol = true;
    themeIsPlaying = true;
    // The volume is not reset, so a theme that replaces another starts at the level reached so
    // far.
    Play(*themeSource, AnyOf(clips));
}

void AudioManager::PlayUI(UISoundType type) {
    if (!inited) return;
    // With four sources, the fifth sound returns to the first.
    AudioSource& source = *uiSources[lastUiSource++ % uiSources.size()];
    const UISound sound = SoundOf(type);
    // Set for each sound, since the source may still have the varied pitch of an earlier one.
    source.pitch = sound.variesInPitch ? Random::Cosmetic().Range(0.9f, 1.1f) : 1;
    if (!sound.clip.empty()) Play(source, sound.clip);
}

void AudioManager::PlayWorldAudio(std::string_view clip, Vec3 position) {
    if (clip.empty()) Log::Error("Clip is null");
    if (!inited) return;
    AudioSource& source = *worldSources[lastWorldSource++ % worldSources.size()];
    source.Obj().SetPosition(position);
    Play(source, clip);
}

void AudioManager::Mute() {
    muteTime = Clock::Now();
    Mixer::listenerVolume = 0;
}

void AudioManager::Unmute() {
    Mixer::listenerVolume = 1;
}

void AudioManager::OnFrame(float deltaTime) {
    constexpr double kShortestMuteSeconds = 1;
    // A finger that stays down past the second counts as well, not just a new touch.
    if (!Input::Touches().empty() && Clock::Now() - muteTime > kShortestMuteSeconds) Unmute();
    if (inited) FadeTheme(deltaTime);
}

void AudioManager::FadeTheme(float deltaTime) {
    constexpr float kRisePerSecond = 1, kSinkPerSecond = 2, kFadeOutPerSecond = 0.5f;
    float& volume = themeSource->volume;
    if (!themeIsPlaying) {
        // Tested before the volume moves, so the pause comes a frame after silence is reached.
        // Fading from 0.65 at 0.5 per second takes 1.3 seconds.
        if (volume == 0) themeSource->Pause();
        volume = MoveTowards(volume, 0.f, kFadeOutPerSecond * deltaTime);
    } else if (adjustThemeVol) {
        const float target = maxThemeVolume * themeVolume;
        volume = MoveTowards(volume, target, (volume < target ? kRisePerSecond : kSinkPerSecond) * deltaTime);
        // Once the target is reached the theme is left alone until PlayTheme sets the flag again.
        // The comparison relies on MoveTowards ending exactly on the target.
        adjustThemeVol = volume != target;
    }
}

}  // namespace ferro
