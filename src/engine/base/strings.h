#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ferro {

// The first `count` characters of a UTF-8 text; never cuts inside a character.
std::string_view FirstCharacters(std::string_view text, size_t count);
size_t CountCharacters(std::string_view text);

// Removes spaces, tabs and line ends from both ends.
std::string_view Trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// A map whose `find` takes any kind of string without building one.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace ferro
