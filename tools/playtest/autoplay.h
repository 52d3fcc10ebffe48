#pragma once

#include "playtest/device.h"
#include "playtest/pilot.h"

namespace ferro {

// Plays matches by touch: a thumb on the stick, fingers on the buttons, and a tap for whatever pops up.
class Autoplay {
public:
    explicit Autoplay(Device& device) : device(device), pilot(device.seed) {}

    // Plays for about one reaction time.
    void Step();
    void LiftFingers();

private:
    void AnswerPopups();
    void ChoosePerk();
    void Perform(const Pilot::Intent& intent);

    Device& device;
    Pilot pilot;
    Rng dice{device.seed};
    float cardsReadFor = 0;
};

}  // namespace ferro
