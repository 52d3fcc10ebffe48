#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace ferro {

// The typefaces of the game. The four CJK faces share their characters but draw many of them differently.
enum class Face : uint8_t { Latin, Thai, Japanese, Korean, ChineseSimplified, ChineseTraditional };

// One glyph of a shaped run, measured in ems.
struct ShapedGlyph {
    Face face = Face::Latin;
    uint32_t index = 0;  // 0 is the "missing character" box
    int character = 0;   // the first character of the text that it stands for
    float advance = 0;
    glm::vec2 offset{0};
};

// A glyph's coverage, top row first. `origin` is its top left corner seen from the pen, y up.
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 origin{0};
    std::vector<uint8_t> coverage;
};

// The font files, opened when first needed. A file that is missing ends in an exception that names it.
namespace Fonts {

// Turns one line of characters into glyphs, falling back from Latin to Thai to `cjk` for each character.
std::vector<ShapedGlyph> Shape(std::span<const char32_t> text, Face cjk);

// Draws a glyph `pixels` to the em, grown all round by `outline` pixels.
GlyphBitmap Rasterize(Face face, uint32_t index, float pixels, float outline);

}  // namespace Fonts

}  // namespace ferro
