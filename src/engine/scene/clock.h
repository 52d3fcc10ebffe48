#pragma once

#include <cstdint>

namespace ferro {

// Game time: the frame times added up. It stands still while the app is in the background.
class Clock {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kMaxFrameTime = 1.f / 3;

    static double Now() { return now; }
    // The length of this frame, in seconds.
    static float Delta() { return delta; }
    static int64_t Frame() { return frame; }
    // How far this frame lies between the last physics step and the next, 0..1.
    static float StepFraction() { return float(unstepped / kPhysicsStep); }

private:
    friend class Engine;
    static inline double now = 0;
    static inline double unstepped = 0;
    static inline float delta = 0;
    static inline int64_t frame = 0;
};

}  // namespace ferro
