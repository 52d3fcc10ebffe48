// Plays the whole game from a script, as a player and a phone can. docs/playtest.md lists the steps.
#include <fstream>
#include <iostream>

#include "engine/os/app.h"
#include "playtest/script.h"
#include "support.h"

namespace ferro {
namespace {

constexpr const char* kUsage =
    "usage: playtest [--data DIR] [--seed N] [--size WxH] [--time 2026-03-05T12:00:00Z] [--locale de_DE] SCRIPT";

// Reads names and values in pairs. The last of an odd number of arguments is the script and is
// left alone: with "--seed 7 a.txt" the loop ends at i = 2.
EngineOptions ReadOptions(std::span<const std::string> arguments) {
    EngineOptions options;
    options.startTime = WallClock::UtcNow();
    for (size_t i = 0; i + 1 < arguments.size(); i += 2) {
        const std::string &name = arguments[i], &value = arguments[i + 1];
        if (name == "--data") {
            options.dataFolder = value;
        } else if (name == "--seed") {
            options.seed = uint64_t(TruncateToLong(Words(value).Number()));
        } else if (name == "--size") {
            ParseSize(value, options);
        } else if (name == "--locale") {
            options.locale = value;
        } else if (name != "--time" || !(options.startTime = DateTime::Parse(value))) {
            // Reached by an unknown name and by a time that can't be parsed; a good time has
            // already been stored by the condition above.
            throw std::runtime_error(kUsage);
        }
    }
    return options;
}

int Playtest(const std::vector<std::string>& arguments) {
    // Pairs of options plus one script make an odd number, so an even one, zero included, is
    // refused before back() is used.
    if (arguments.size() % 2 == 0) throw std::runtime_error(kUsage);
    std::ifstream file;
    // For "-" the file stays unopened, which is not a failed state, and the script is read from
    // standard input.
    if (arguments.back() != "-") file.open(arguments.back());
    if (!file) throw std::runtime_error("cannot read the script " + arguments.back());

    EngineOptions options = ReadOptions(arguments);
    // Declared before the device so that it is destroyed after it, and the folder outlives the
    // engine that uses it.
    std::optional<TemporaryFolder> temporary;
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().path;

    Device device(options);
    const bool passed = RunScript(device, file.is_open() ? file : std::cin);
    device.Quit();
    return passed ? 0 : 1;
}

}  // namespace
}  // namespace ferro

int main(int argc, char** argv) {
    return ferro::RunTool(argc, argv, ferro::Playtest);
}
