#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"

namespace ferro {

// How a text is set into its box.
struct TextStyle {
    float size = 24;
    float minSize = 24;     // shrinks down to this until it fits
    glm::vec2 align{0.5f};  // 0 is left or bottom, 1 right or top
    bool wrap = false;
    bool markup = true;
    Face cjk = Face::Japanese;

    bool operator==(const TextStyle&) const = default;
};

// A glyph with its pen position, from the box's bottom left corner.
struct PlacedGlyph {
    Face face;
    uint32_t index;
    glm::vec2 position;
    std::optional<glm::vec4> color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;       // after shrinking
    glm::vec2 extent{0};  // of the lines, whether or not they fit
    glm::vec2 corner{0};  // of the lines, at the bottom left
    int lines = 0;
    bool overflow = false;
};

// Shapes, wraps, shrinks and aligns a UTF-8 text. A word is split only if it is too long at the smallest size.
TextLayout LayOutText(std::string_view text, const TextStyle& style, glm::vec2 box);

}  // namespace ferro
