#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ferro {

// Whole-file reads and writes. Safe on any thread.
class Files {
public:
    static bool Exists(const std::string& path);
    // Empty when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    // Replaces the file in one step, so that a crash or a full disk leaves the old one. Logs an error on failure.
    static bool Write(const std::string& path, std::string_view bytes);
    // Adds `bytes` at the end of the file in one piece: when they do not all fit, the file is cut back to what it was.
    // Gives the file's new size, or nothing on failure, with errno telling why. Logs nothing.
    static std::optional<size_t> Append(const std::string& path, std::string_view bytes);
    // True when the file is gone afterwards.
    static bool Remove(const std::string& path);
    // Renames a file that could not be used to "<path>.damaged-N", never over an earlier one.
    static bool SetAside(const std::string& path);
};

}  // namespace ferro
