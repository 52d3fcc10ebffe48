// Every baked sound is audible and unclipped, and music loops without a gap.
#include <algorithm>
#include <cstring>
#include <span>

#include "check_assets/checks.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"

namespace ferro {
namespace {

// Peaks are fractions of full scale: 0.05 is a sample value of about 1638, and 0.9 one of about
// 29491.
constexpr float kLowestPeak = 0.05f;
constexpr float kHighestPeak = 0.9f;
constexpr float kShortestMusicSeconds = 60;
// A tune whose "% beats" overstates its length ends in silence.
constexpr float kEndingSeconds = 0.25f;
constexpr float kLowestEndingPeak = 0.01f;

float Peak(std::span<const int16_t> samples) {
    int peak = 0;
    // The samples are widened to int first, so that -32768 has an absolute value, which gives a
    // peak of exactly 1.
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return float(peak) / 32768;
}

void CheckSound(const std::string& name) {
    const AudioClip& clip = AudioClip::Load(name);
    const std::string bytes = clip.ReadSamples();
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    // Copied rather than cast, since the bytes of a string need not be aligned for int16_t.
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));

    const float peak = Peak(samples);
    if (peak < kLowestPeak || peak > kHighestPeak)
        Log::Error("Sounds/{}: it peaks at {:.2f} of full scale", name, peak);
    if (!name.starts_with("music/")) return;

    if (clip.length < kShortestMusicSeconds) return Log::Error("Sounds/{}: it lasts only {:.0f} s", name, clip.length);
    // Samples of the channels are counted together: 44100 Hz in stereo makes 22050 for the quarter
    // second. The length is checked first because last must not ask for more than there is.
    const auto ending = std::span(samples).last(size_t(kEndingSeconds * float(clip.sampleRate * clip.channels)));
    if (Peak(ending) < kLowestEndingPeak) Log::Error("Sounds/{}: it falls silent before it loops", name);
}

void CheckSounds() {
    for (const std::string& name : Assets::List("Sounds", ".wav")) CheckItem([&] { CheckSound(name); });
}

const bool kRegistered = RegisterCheck(CheckSounds);

}  // namespace
}  // namespace ferro
