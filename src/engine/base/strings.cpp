/*
 * Cuts, counts, trims, splits and replaces text. Functions that return string_view mostly point
 * into the caller's text, which must outlive them; ReplaceAll builds a new string.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace ferro {
namespace {

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (byte & 0xc0) != 0x80;
}

}  // namespace

std::string_view FirstCharacters(std::string_view text, size_t count) {
    for (size_t i = 0; i < text.size(); ++i) {
        // `count` drops just at the start of a character. For "aéb" and 2 it reaches zero at b,
        // byte 3, so both bytes of é are kept.
        if (StartsCharacter(text[i]) && count-- == 0) return text.substr(0, i);
    }
    return text;
}

size_t CountCharacters(std::string_view text) {
    return size_t(std::ranges::count_if(text, StartsCharacter));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator is always added, so "a," gives "a" and "", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Inserted text is not searched again, and an empty `from` would match forever, so it leaves
    // the text unchanged.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

}  // namespace ferro
