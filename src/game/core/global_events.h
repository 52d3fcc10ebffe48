#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace ferro {

// Turns the engine's frame, late and physics hooks into events that anything can subscribe to.
class GlobalEvents : public Component {
public:
    static inline Event<> onFrame;
    static inline Event<float> onFrameDelta;
    // When the frame times add up to a second. The rest is dropped, so it never fires twice in a frame.
    static inline Event<> onSecond;
    static inline Event<> onLateFrame;
    static inline Event<> onPhysicsStep;

private:
    void OnFrame(float deltaTime) override {
        onFrame.Raise();
        onFrameDelta.Raise(deltaTime);
        secondCounter += deltaTime;
        if (secondCounter < 1) return;
        onSecond.Raise();
        secondCounter = 0;
    }
    void OnLateFrame(float) override { onLateFrame.Raise(); }
    void OnPhysicsStep() override { onPhysicsStep.Raise(); }

    // Summed in double precision: sixty single-precision sixtieths fall just short of a second.
    double secondCounter = 0;
};

}  // namespace ferro
