// What the tools share.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace ferro {

// A new folder that is removed again with its contents.
class TemporaryFolder {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "ferro-arena-XXXXXX") {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot create a temporary folder");
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
};

// Reads "1280x720".
inline void ParseSize(const std::string& text, EngineOptions& options) {
    if (std::sscanf(text.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
        options.height < 1) {
        throw std::runtime_error(fmt::format("\"{}\" is not a size like 1280x720", text));
    }
}

// Runs a tool on its arguments. An exception becomes one line in the log and exit code 1.
inline int RunTool(int argc, char** argv, const std::function<int(std::vector<std::string>)>& tool) {
    try {
        return tool({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}

}  // namespace ferro
