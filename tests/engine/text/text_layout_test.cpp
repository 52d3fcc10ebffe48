/*
 * Checks text from UTF-8 input to pixels. The layout cases pass a string, options and a box to
 * LayOutText and read back glyphs, faces, line count and chosen size. Markup is tested on
 * ParseText alone. The font case takes a glyph index from a layout and gives it to
 * Fonts::Rasterize.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/text/markup.h"

namespace ferro {
namespace {

constexpr glm::vec2 kRoomy{2000, 500};

TEST(TextLayout, EveryScriptFindsItsGlyphs) {
    const std::pair<const char*, Face> cases[] = {
        {"Việt Łódź", Face::Latin},     {"Играть", Face::Latin},  {"เล่นเกม", Face::Thai},
        {"ゲーム開始", Face::Japanese}, {"게임", Face::Japanese},
    };
    for (const auto& [text, face] : cases) {
        const TextLayout layout = LayOutText(text, {}, kRoomy);
        ASSERT_FALSE(layout.glyphs.empty()) << text;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            EXPECT_EQ(glyph.face, face) << text;
            EXPECT_NE(glyph.index, 0u) << text;
        }
    }
}

TEST(TextLayout, OneCharacterHasRegionalForms) {
    const auto glyph = [](Face cjk) { return LayOutText("骨", {.cjk = cjk}, kRoomy).glyphs.at(0).index; };
    EXPECT_NE(glyph(Face::Japanese), glyph(Face::ChineseSimplified));
}

TEST(TextLayout, WrapsWhereTheScriptAllows) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    const Case cases[] = {
        {"one two three", 90, 2}, {"one\n\ntwo", 900, 3}, {"開始開始開始", 50, 3},
        {"เกม\u200bเกม", 60, 2},  {"Mmmmmmmmmm", 120, 2},
    };
    for (const Case& c : cases) {
        // With minSize equal to size the text cannot shrink, so the width has to be met by
        // breaking lines. The blank line in "one\n\ntwo" counts as a line of its own.
        const TextLayout layout = LayOutText(c.text, {.size = 20, .minSize = 20, .wrap = true}, {c.width, 500});
        EXPECT_EQ(layout.lines, c.lines) << c.text;
        EXPECT_FALSE(layout.overflow) << c.text;
    }
    // Both Thai words stay whole, so they start at the same place.
    const TextLayout thai = LayOutText("เกม\u200bเกม", {.size = 20, .minSize = 20, .wrap = true}, {60, 500});
    // Each word has three characters and the zero-width space between them leaves no glyph, so
    // glyph 3 opens the second word.
    EXPECT_FLOAT_EQ(thai.glyphs.at(0).position.x, thai.glyphs.at(3).position.x);
}

TEST(TextLayout, ShrinksBeforeItSplitsAWordAndReportsWhatCannotFit) {
    const TextLayout shrunk = LayOutText("Leaderboards", {.size = 40, .minSize = 10, .wrap = true}, {140, 200});
    EXPECT_EQ(shrunk.lines, 1);
    EXPECT_LT(shrunk.size, 24);
    EXPECT_GT(shrunk.extent.x, 130);
    EXPECT_FALSE(shrunk.overflow);
    // Above, a size below 24 already filled more than 130 of the 140 units, so the floor of 30
    // needs over 162.
    EXPECT_TRUE(LayOutText("Leaderboards", {.size = 40, .minSize = 30}, {140, 200}).overflow);
}

TEST(TextMarkup, TagsColourOnlyWhereMarkupIsOn) {
    const char* text = "a<color=#ff0000>b<color=white>c</color>d</color>e";
    const StyledText styled = ParseText(text, true);
    const glm::vec4 red(1, 0, 0, 1);
    EXPECT_EQ(styled.characters, U"abcde");
    // Closing the white tag returns to the enclosing red, not to the default, which is an empty
    // optional.
    EXPECT_EQ(styled.colors, (std::vector<std::optional<glm::vec4>>{{}, red, glm::vec4(1), red, {}}));
    EXPECT_EQ(ParseText(text, false).characters.size(), std::string_view(text).size());
    // A malformed colour stays as literal text, and a lone UTF-8 lead byte becomes one replacement
    // character.
    EXPECT_EQ(ParseText("1 < 2 <color=#12>\xd0", true).characters, U"1 < 2 <color=#12>\ufffd");
}

TEST(Fonts, AnOutlineSurroundsItsGlyph) {
    const uint32_t index = LayOutText("O", {}, kRoomy).glyphs.at(0).index;
    const GlyphBitmap fill = Fonts::Rasterize(Face::Latin, index, 40, 0);
    const GlyphBitmap outline = Fonts::Rasterize(Face::Latin, index, 40, 3);
    EXPECT_GT(std::accumulate(fill.coverage.begin(), fill.coverage.end(), 0), 0);
    // A 3 pixel outline widens both sides, hence 6, but raises the top by 3.
    EXPECT_NEAR(outline.size.x, fill.size.x + 6, 1);
    EXPECT_NEAR(outline.origin.y, fill.origin.y + 3, 1);
}

}  // namespace
}  // namespace ferro
