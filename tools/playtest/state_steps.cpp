// What a script can ask about the game's screens as a whole.
#include <fmt/core.h>

#include "game/core/core.h"
#include "game/ui/ui_core.h"
#include "playtest/script.h"

namespace ferro {
namespace {

std::function<bool()> InState(Words& words) {
    const std::string name = words.Next();
    const std::optional<UIState> state = ParseEnum<UIState>(name);
    if (!state) throw StepFailure(fmt::format("there is no state \"{}\"", name));
    return [state] { return Core::UI && Core::UI->State() == state; };
}

const bool kConditions = RegisterConditions({{"state", InState}});

const bool kReport = RegisterReport([] {
    if (Core::UI) fmt::print("state {}\n", EnumName(Core::UI->State()));
});

}  // namespace
}  // namespace ferro
