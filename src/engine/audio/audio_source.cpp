/*
 * Describes WAV files as clips, turns the mixer's decibels into gains and keeps track of which
 * sources are playing. Loading a clip reads its header only; the samples are fetched from disk
 * when ReadSamples is called. A source follows its clip with a clock of its own, so it also
 * finishes when no device is there to play it.
 */
#include "engine/audio/audio_source.h"

#include <cstring>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/component_fields.h"

namespace ferro {
namespace {

std::string FileOf(std::string_view name) {
    return fmt::format("Sounds/{}.wav", name);
}

// Reads the chunks of a WAV file up to its samples.
AudioClip ReadHeader(const std::string& file) {
    AudioClip clip{.file = Assets::PathOf(file)};
    std::ifstream in(clip.file, std::ios::binary);
    const auto number = [&](int bytes) {
        uint32_t value = 0;
        // The lowest byte comes first: 0x44, 0xAC reads as 0xAC44, which is 44100.
        for (int i = 0; i < bytes; ++i) value |= uint32_t(in.get() & 0xff) << 8 * i;
        return value;
    };
    uint32_t bits = 0;
    // Skips the RIFF header: two tags of four bytes and the size between them.
    in.seekg(12);
    // Stops at the samples, so the format has to come before them in the file.
    for (char id[4]; clip.dataOffset == 0 && in.read(id, 4);) {
        const uint32_t size = number(4);
        const std::streamoff start = in.tellg();
        if (std::memcmp(id, "fmt ", 4) == 0) {
            in.ignore(2);
            clip.channels = int(number(2));
            clip.sampleRate = int(number(4));
            in.ignore(6);
            bits = number(2);
        } else if (std::memcmp(id, "data", 4) == 0) {
            clip.dataOffset = size_t(start);
            // The stated size is cut to what the file really holds.
            clip.dataSize = std::min<size_t>(size, size_t(in.seekg(0, std::ios::end).tellg() - start));
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6.
        in.seekg(start + size + size % 2);
    }
    // A file that cannot be opened ends here too, with all of its numbers still zero.
    if (bits != 16 || clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0 || clip.dataSize == 0) {
        throw AssetError(file + ": expected a mono or stereo WAV file of 16 bits");
    }
    // Two bytes a sample: 88200 bytes of mono at 44100 Hz last one second.
    clip.length = float(clip.dataSize) / (2.f * float(clip.channels) * float(clip.sampleRate));
    return clip;
}

}  // namespace

FERRO_COMPONENT(AudioSource);
FERRO_COMPONENT(AudioListener);

const AudioClip& AudioClip::Load(std::string_view name) {
    static StringMap<AudioClip> clips;
    const auto found = clips.find(name);
    // When ReadHeader throws, nothing is stored, and the next call tries again.
    return found != clips.end() ? found->second : clips.emplace(name, ReadHeader(FileOf(name))).first->second;
}

std::string AudioClip::ReadSamples() const {
    std::string samples(dataSize, '\0');
    std::ifstream(file, std::ios::binary)
        .seekg(std::streamoff(dataOffset))
        .read(samples.data(), std::streamsize(dataSize));
    return samples;
}

void Read(const Json& json, const AudioClip*& clip) {
    // Tested before loading, so that the error names the place in the asset that asks for the
    // sound.
    if (!Assets::Exists(FileOf(json.String()))) json.Fail(fmt::format("there is no sound \"{}\"", json.String()));
    clip = &AudioClip::Load(json.String());
}

void Mixer::SetFloat(std::string_view parameter, float decibels) {
    if (parameter != "MusicVolume" && parameter != "SoundsVolume") Panic(fmt::format("the mixer has no {}", parameter));
    const MixerGroup group = parameter == "MusicVolume" ? MixerGroup::Music : MixerGroup::Sounds;
    // -20 decibels give a gain of 0.1. The formula never reaches zero, so the lowest setting is
    // made silent by hand.
    gains[size_t(group)] = decibels <= kSilentDecibels ? 0 : std::pow(10.f, decibels / 20);
}

// A source in an asset is an effect in the world unless it says otherwise.
void AudioSource::Load(ComponentFields& f) {
    f("clip", clip);
    f("group", group);
    f("volume", volume);
    f("pitch", pitch);
    f("loop", loop);
    // Both members start as false in the class, so a source made in code is neither spatial nor
    // started by being enabled.
    spatial = f.Get("spatial", true);
    playOnEnable = f.Get("play", true);
    f("minDistance", minDistance);
    f("maxDistance", maxDistance);
}

void AudioSource::Play() {
    playing = clip && IsLive();
    elapsed = 0;
    // The new number tells the device that a sound it is still playing has begun again. It rises
    // even if there is no clip to play.
    ++plays;
}

void AudioSource::OnEnable() {
    Join();
    if (playOnEnable) Play();
}

void AudioSource::OnAnimate(float deltaTime) {
    if (!playing || loop) return;
    // Tested before the time is added: the device only starts on a clip at the end of the frame that played it.
    playing = clip && elapsed < clip->length;
    // Measured in seconds of the clip: at a pitch of 2, a clip of one second is over after half a
    // second.
    elapsed += deltaTime * pitch;
}

void AudioSource::OnDisable() {
    Leave();
    playing = false;
}

}  // namespace ferro
