#pragma once

#include <string>
#include <vector>

#include "engine/assets/json.h"

namespace ferro {

// Finds the files of assets/ and what the build baked from them. A `file` is a relative path with its extension.
class Assets {
public:
    // The folders to search, in order. The engine sets them when it starts.
    static void SetFolders(std::vector<std::string> folders);
    // The source folder and the baked folder of this build.
    static std::vector<std::string> DefaultFolders();

    static bool Exists(std::string_view file);
    // These throw an AssetError when the file is missing or malformed.
    static std::string PathOf(std::string_view file);
    static std::string ReadFile(std::string_view file);
    // `name` has no extension: "Data/GameData".
    static Json LoadJson(std::string_view name);

    // The sorted names of all files below `folder` with this extension, without the folder and the extension.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace ferro
