/*
 * Splits a marked-up UTF-8 string into code points and a colour for each. ParseText goes through
 * the text from the front: at a '<' it lets TakeTag try to consume a colour tag, and otherwise
 * TakeCharacter decodes one character. The open tags form a stack whose top colours each
 * character, so closing an inner tag brings back the outer colour.
 */
#include "engine/text/markup.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace ferro {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#ffffff"},  {"black", "#000000"},  {"grey", "#9aa6bd"},   {"red", "#f2543d"},
    {"orange", "#ff9a2e"}, {"yellow", "#ffc92e"}, {"green", "#5fd23c"},  {"lime", "#a6f52e"},
    {"cyan", "#35c8ff"},   {"blue", "#3d8bff"},   {"purple", "#a55cf5"},
};

std::optional<glm::vec4> TagColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors) {
        // A name is swapped for its hex form and then read like one written out.
        if (value == name) value = hex;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = value.data() + value.size();
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: #ff9a2e becomes 0xff9a2eff, and is then split from the top byte
    // down into red, green, blue and alpha.
    if (value.size() == 7) bits = bits << 8 | 0xff;
    return glm::vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

// Takes a tag off the front of `text`, if one is there.
bool TakeTag(std::string_view& text, std::vector<glm::vec4>& open) {
    // When this returns false `text` is untouched, so a closing tag with nothing open, or an
    // unknown colour, is shown as written.
    if (text.starts_with(kCloseTag) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(kCloseTag.size());
        return true;
    }
    if (!text.starts_with(kOpenTag)) return false;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const auto color = TagColor(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xe2 has three and leaves 2 as its
    // payload, and the bytes 0x82 0xac then make it 0x20ac. A single one bit marks a continuation
    // byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in `text` and starts the next character.
        if (text.empty() || (uint8_t(text.front()) & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (uint8_t(text.front()) & 0x3f);
        text.remove_prefix(1);
    }
    return character <= 0x10ffff ? character : kReplacement;
}

}  // namespace

StyledText ParseText(std::string_view text, bool markup) {
    StyledText result;
    std::vector<glm::vec4> open;
    while (!text.empty()) {
        if (markup && text.front() == '<' && TakeTag(text, open)) continue;
        result.characters.push_back(TakeCharacter(text));
        result.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
    return result;
}

}  // namespace ferro
