#pragma once

#include "engine/scene/component.h"

namespace ferro {

// The place for the phone's achievements service. The game never signs in to one, so there is nothing to report.
class AchManager : public Component {};

}  // namespace ferro
