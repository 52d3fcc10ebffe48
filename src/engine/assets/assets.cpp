/*
 * Finds asset files by relative path in an ordered list of folders and reads them. The lookups
 * share that list, and the first folder that has a file hides copies in later ones. Reading builds
 * on finding, so a missing file and an unreadable one both end in an AssetError, with different
 * messages.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "engine/os/files.h"

namespace ferro {
namespace {

namespace fs = std::filesystem;

// The default folders apply until SetFolders replaces them.
std::vector<std::string> searched = Assets::DefaultFolders();

std::optional<std::string> Locate(std::string_view file) {
    for (const std::string& folder : searched) {
        std::string path = fmt::format("{}/{}", folder, file);
        if (Files::Exists(path)) return path;
    }
    return {};
}

}  // namespace

void Assets::SetFolders(std::vector<std::string> folders) {
    searched = std::move(folders);
}

std::vector<std::string> Assets::DefaultFolders() {
    return {FERRO_ASSETS_FOLDER, FERRO_BAKED_FOLDER};
}

bool Assets::Exists(std::string_view file) {
    return Locate(file).has_value();
}

std::string Assets::PathOf(std::string_view file) {
    const std::optional<std::string> path = Locate(file);
    if (!path) throw AssetError(fmt::format("{}: there is no such asset", file));
    return *path;
}

std::string Assets::ReadFile(std::string_view file) {
    std::optional<std::string> bytes = Files::Read(PathOf(file));
    if (!bytes) throw AssetError(fmt::format("{}: the file cannot be read", file));
    return std::move(*bytes);
}

Json Assets::LoadJson(std::string_view name) {
    const std::string file = fmt::format("{}.json", name);
    return Json::Parse(ReadFile(file), file);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and lists a file found under two roots once.
    std::set<std::string> names;
    for (const std::string& root : searched) {
        const fs::path base = fs::path(root) / folder;
        // With an error code, a folder that is not there gives an empty walk instead of an
        // exception, so a root may lack it.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(base, absent)) {
            // The extension is compared with its dot, as in ".json".
            if (entry.path().extension() != extension) continue;
            // For the folder "Data", "Data/Maps/One.json" becomes "Maps/One".
            names.insert(entry.path().lexically_relative(base).replace_extension().string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace ferro
