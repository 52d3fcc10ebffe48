/*
 * Carries the state of the playing sources over to OpenAL once a frame. A fixed set of voices is
 * lent out: Update first adjusts the voices whose play is still going on and releases the rest,
 * then starts the sources that have none. Buffers are shared by the voices that play the same
 * clip. Without a context every public method does nothing or returns silence.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"

namespace ferro {
namespace {

constexpr size_t kVoices = 48;
// Longer clips are music: too large to keep once they have stopped.
constexpr float kLongestKeptClip = 10;

// One sound of the device, lent to a source for one play.
struct Voice {
    // Stays with the voice for the life of the device; only the other fields change from play to
    // play.
    ALuint id = 0;
    Ref<AudioSource> source;
    // The source's Plays() when the voice was lent. A different number later means that the source
    // was started again.
    uint32_t play = 0;
    // Null marks a free voice. Kept apart from the source's own clip, which may be switched while
    // this one sounds.
    const AudioClip* clip = nullptr;
};

}  // namespace

struct SoundDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::array<Voice, kVoices> voices;
    std::map<const AudioClip*, ALuint> buffers;
    Vec3 ears = kZero;

    ALuint BufferOf(const AudioClip& clip) {
        // A missing entry is created as 0, which is no buffer in OpenAL and so means "not loaded
        // yet".
        ALuint& buffer = buffers[&clip];
        if (buffer == 0) {
            const std::string samples = clip.ReadSamples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         ALsizei(samples.size()), clip.sampleRate);
        }
        return buffer;
    }

    void Release(Voice& voice) {
        alSourceStop(voice.id);
        // Detached first, because OpenAL refuses to delete a buffer that a source still holds.
        alSourcei(voice.id, AL_BUFFER, 0);
        // Cleared before the count below, so that this voice does not count as a user of the clip.
        const AudioClip* clip = std::exchange(voice.clip, nullptr);
        voice.source = nullptr;
        if (clip->length > kLongestKeptClip && !std::ranges::count(voices, clip, &Voice::clip)) {
            // Taking the entry out of the map as well makes the next BufferOf load the clip anew.
            alDeleteBuffers(1, &buffers.extract(clip).mapped());
        }
    }

    void Adjust(const Voice& voice) const {
        const AudioSource& source = *voice.source;
        // OpenAL's listener stays at the origin, so positions are given relative to the ears. A
        // source that is not spatial sits exactly there and is heard in full.
        const Vec3 offset = source.spatial ? source.Obj().Position() - ears : kZero;
        // The device is told the true distance but a direction well in front, or a sound one step to the side
        // would be heard in one ear only. Its own space is right-handed.
        const Vec3 at = Normalized(Vec3(offset.x, 0, -source.minDistance)) * glm::length(offset);
        // With a minDistance of 5, an offset of (3, 0, 4) becomes about (2.57, 0, -4.29): still 5
        // away, but in front and to the right. OpenAL places mono buffers only, so a stereo clip
        // is not affected.
        alSource3f(voice.id, AL_POSITION, at.x, at.y, at.z);
        // Between the two distances the gain falls in a straight line: from 5 to 15, a sound 10
        // away has half of it.
        alSourcef(voice.id, AL_REFERENCE_DISTANCE, source.minDistance);
        alSourcef(voice.id, AL_MAX_DISTANCE, source.maxDistance);
        alSourcef(voice.id, AL_GAIN, source.volume * Mixer::Gain(source.group));
        alSourcef(voice.id, AL_PITCH, source.pitch);
        alSourcei(voice.id, AL_LOOPING, source.loop);
    }

    // When every voice is taken, the source tries again in the next frame.
    void Start(AudioSource& source) {
        const auto free = std::ranges::find(voices, nullptr, &Voice::clip);
        if (free == voices.end()) return;
        *free = {free->id, &source, source.Plays(), source.clip};
        // The voice is filled in by now, as Adjust reads the source from it.
        alSourcei(free->id, AL_BUFFER, ALint(BufferOf(*source.clip)));
        Adjust(*free);
        alSourcePlay(free->id);
    }
};

SoundDevice::SoundDevice(Output output) : state(std::make_unique<State>()) {
    // Mix relies on this format: two channels of floats.
    const ALCint loopback[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackRate,
                               0};
    const bool speakers = output == Output::Speakers;
    state->device = speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
    if (state->device) state->context = alcCreateContext(state->device, speakers ? nullptr : loopback);
    if (!state->context) {
        Log::Warning("there is no sound device: the game runs silent");
        return;
    }
    // The calls below act on the current context, so this has to come first.
    alcMakeContextCurrent(state->context);
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    for (Voice& voice : state->voices) alGenSources(1, &voice.id);
}

SoundDevice::~SoundDevice() {
    if (state->context) {
        // Sources go before the buffers they may hold, then the context, and the device last.
        for (const Voice& voice : state->voices) alDeleteSources(1, &voice.id);
        for (const auto& [clip, buffer] : state->buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state->context);
    }
    if (state->device) alcCloseDevice(state->device);
}

void SoundDevice::Update() {
    if (!state->context) return;
    // Without a listener, the ears stay where they last were.
    if (!AudioListener::All().empty()) state->ears = AudioListener::All().front()->Obj().Position();
    alListenerf(AL_GAIN, Mixer::listenerVolume);
    // Runs before the starts below, so that a voice given up in this frame can be lent again at
    // once. A source that was played again loses its voice here and gets a fresh one there.
    for (Voice& voice : state->voices) {
        if (!voice.clip) continue;
        const bool current = voice.source && voice.source->IsPlaying() && voice.source->Plays() == voice.play;
        current ? state->Adjust(voice) : state->Release(voice);
    }
    for (AudioSource* source : AudioSource::All()) {
        const auto voiced = [source](const Voice& voice) { return voice.source == source; };
        if (source->IsPlaying() && source->clip && std::ranges::none_of(state->voices, voiced)) state->Start(*source);
    }
}

void SoundDevice::SetPaused(bool paused) {
    // Halts the device as a whole, so the voices later go on from where they were.
    if (state->context) paused ? alcDevicePauseSOFT(state->device) : alcDeviceResumeSOFT(state->device);
}

std::vector<float> SoundDevice::Mix(int frames) {
    // Two floats a frame: 441 frames are 882 values, or 10 ms. They start as zeros, which is
    // silence.
    std::vector<float> samples(size_t(frames) * 2);
    if (state->context) alcRenderSamplesSOFT(state->device, samples.data(), frames);
    return samples;
}

}  // namespace ferro
