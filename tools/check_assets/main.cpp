// Loads every asset with the game's own loaders, and exits with 1 when any is wrong.
#include <set>

#include "check_assets/checks.h"
#include "support.h"

namespace ferro {
namespace {

std::vector<std::function<void()>>& Checks() {
    static std::vector<std::function<void()>> checks;
    return checks;
}

// An argument names a folder whose files are checked in place of their namesakes in assets/.
int CheckAssets(const std::vector<std::string>& overlays) {
    // One broken template is found again by everything that uses it.
    static std::set<std::string> errors;
    Log::SetSink([](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error && errors.emplace(message).second) fmt::print(stderr, "error: {}\n", message);
    });
    const TemporaryFolder data;
    EngineOptions options;
    options.dataFolder = data.path;
    options.assetFolders.insert(options.assetFolders.begin(), overlays.begin(), overlays.end());
    // Each check gets an engine of its own, so that none sees what another left behind.
    for (const auto& check : Checks()) {
        const Engine engine(options);
        CheckItem(check);
    }
    fmt::print("check-assets: {} problems\n", errors.size());
    return errors.empty() ? 0 : 1;
}

}  // namespace

bool RegisterCheck(std::function<void()> check) {
    Checks().push_back(std::move(check));
    return true;
}

void CheckItem(const std::function<void()>& item) {
    try {
        item();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace ferro

int main(int argc, char** argv) {
    return ferro::RunTool(argc, argv, ferro::CheckAssets);
}
