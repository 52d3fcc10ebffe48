#pragma once

#include <string>
#include <string_view>

namespace ferro {

// The device's store of small settings and flags. A value read as another type than it was stored gives the
// fallback. Changes are on disk by the end of the frame that made them.
class PrefsStore {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // Reads the store from `path`. A damaged file is set aside and the store starts empty.
    static void Open(std::string path);
    // Writes the store if it has changed.
    static void Save();
};

}  // namespace ferro
