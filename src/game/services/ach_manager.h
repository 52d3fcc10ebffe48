#pragma once

#include "engine/scene/component.h"

namespace ferro {

// The place for the phone's achievements service. The game never signs in to one, so there is nothing to report.
class AchManager : public Component {
public:
    // Nothing to set up without a sign-in; the start-up still gives it its frame.
    void Init() {}
};

}  // namespace ferro
