#pragma once

#include <memory>
#include <vector>

namespace ferro {

// Makes the playing AudioSources audible. Without speakers it does nothing, and the game runs silent.
class SoundDevice {
public:
    // A loopback device mixes into memory, so that a test can listen.
    enum class Output { Speakers, Loopback };
    static constexpr int kLoopbackRate = 44'100;

    explicit SoundDevice(Output output);
    ~SoundDevice();

    // Once a frame, after the engine's.
    void Update();
    void SetPaused(bool paused);
    // The next stereo frames of a loopback device, left and right interleaved.
    std::vector<float> Mix(int frames);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace ferro
