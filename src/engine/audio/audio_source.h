// What should be heard. These classes only keep state; a SoundDevice, when there is one, makes it audible.
#pragma once

#include "engine/assets/json.h"
#include "engine/scene/live_list.h"
#include "engine/scene/object.h"

namespace ferro {

// A baked sound.
struct AudioClip {
    // By its name under assets/Sounds, as in "ui/click_1". Clips live as long as the program.
    // Throws an AssetError when it is missing or malformed.
    static const AudioClip& Load(std::string_view name);
    // 16-bit samples, channels interleaved.
    std::string ReadSamples() const;

    std::string file;
    int channels = 0;
    int sampleRate = 0;
    size_t dataOffset = 0;
    size_t dataSize = 0;
    float length = 0;
};

// In an asset, a clip is its name.
void Read(const Json& json, const AudioClip*& clip);

enum class MixerGroup { Music, Sounds };

// The volume of each group, and of everything.
class Mixer {
public:
    static constexpr float kSilentDecibels = -80;

    // "MusicVolume" or "SoundsVolume", in decibels.
    static void SetFloat(std::string_view parameter, float decibels);
    static float Gain(MixerGroup group) { return gains[size_t(group)]; }

    static inline float listenerVolume = 1;

private:
    static inline std::array<float, 2> gains{1, 1};
};

// Plays one clip at a time. Switching it off stops it.
class AudioSource : public Component, public LiveList<AudioSource> {
public:
    void Load(ComponentFields& f) override;

    // From the beginning.
    void Play();
    void Pause() { playing = false; }
    bool IsPlaying() const { return playing; }
    // Counts the calls of Play.
    uint32_t Plays() const { return plays; }

    const AudioClip* clip = nullptr;
    MixerGroup group = MixerGroup::Sounds;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // A sound in the world fades evenly from full at `minDistance` from the listener to nothing at `maxDistance`.
    bool spatial = false;
    float minDistance = 5;
    float maxDistance = 15;

private:
    void OnEnable() override;
    void OnAnimate(float deltaTime) override;
    void OnDisable() override;

    bool playOnEnable = false;
    bool playing = false;
    float elapsed = 0;
    uint32_t plays = 0;
};

// The place that world sounds are heard from. Left and right stay those of the world, however its object turns.
class AudioListener : public Component, public LiveList<AudioListener> {
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace ferro
