#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferro {

// A text taken apart into characters, each with the colour that a tag gave it, if any.
struct StyledText {
    std::u32string characters;
    std::vector<std::optional<glm::vec4>> colors;
};

// Decodes UTF-8; bytes that are not UTF-8 become U+FFFD. With `markup`, "<color=#rrggbb[aa]>" and
// "<color=name>" up to "</color>" colour what they enclose, and anything else in angle brackets is ordinary text.
StyledText ParseText(std::string_view text, bool markup);

}  // namespace ferro
