/*
 * Sets a text into a box. ShapedText decodes and shapes the text once, in ems, so trying a smaller
 * size only means breaking the same words into lines again. LayOutText lowers the size until the
 * lines fit or the minimum is reached, splits words if they are still too wide, and then places
 * each visible glyph, with y pointing up.
 */
#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <utility>

#include "engine/text/markup.h"

namespace ferro {
namespace {

// In ems. The capitals of a line sit in the middle of it, which centres a label on its button.
constexpr float kLineHeight = 1.2f;
constexpr float kCapHeight = 0.714f;
// In the units of the box, unlike the two above: a text may stick out by half a unit and still
// fit.
constexpr float kFitTolerance = 0.5f;

// What stands between two places where a line may break.
struct Word {
    // `end` is one past the last glyph and includes the spaces after the word.
    size_t begin = 0, end = 0;  // glyphs
    float width = 0;            // without the spaces that follow it
    float advance = 0;
    bool endsLine = false;
};

struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
};

bool IsBlank(char32_t character) {
    return character == ' ' || character == 0x200b || character == 0x3000;
}

// A text shaped once, in ems, which can then be broken into lines of any length.
class ShapedText {
public:
    ShapedText(std::string_view source, const TextStyle& style) : text(ParseText(source, style.markup)) {
        [[maybe_unused]] static const bool ready = (init_linebreak(), true);
        std::u32string& characters = text.characters;
        const std::vector<utf32_t> codes(characters.begin(), characters.end());
        breaks.resize(codes.size());
        // Must come before control characters are replaced: a newline has to force a break here,
        // yet should be shaped as a space. The replacement keeps every index, so `breaks` still
        // matches `characters`.
        set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
        std::ranges::replace_if(
            characters, [](char32_t c) { return c < ' '; }, U' ');
        glyphs = Fonts::Shape(characters, style.cjk);
    }

    // Words longer than `longest` come apart between their characters.
    std::vector<Word> Words(float longest) const {
        std::vector<Word> words;
        Word word;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const bool blank = IsBlank(text.characters[glyphs[i].character]);
            const bool startsCharacter = i > word.begin && glyphs[i].character != glyphs[i - 1].character;
            // With `longest` 2 and glyphs of 0.6, the fourth would reach 2.4 and so begins a new
            // word. Blanks never do, and neither do further glyphs of the same character.
            if (!blank && startsCharacter && word.advance + glyphs[i].advance > longest) {
                words.push_back(std::exchange(word, Word{i, i}));
            }
            word.end = i + 1;
            word.advance += glyphs[i].advance;
            if (!blank) word.width = word.advance;
            const char after = BreakAfter(i);
            if (after == LINEBREAK_MUSTBREAK || after == LINEBREAK_ALLOWBREAK) {
                word.endsLine = after == LINEBREAK_MUSTBREAK;
                words.push_back(std::exchange(word, Word{i + 1, i + 1}));
            }
        }
        return words;
    }

    StyledText text;
    std::vector<ShapedGlyph> glyphs;

private:
    char BreakAfter(size_t glyph) const {
        // The last glyph closes the last word, so nothing is left over after the loop in Words. A
        // newline at the very end therefore adds no empty line.
        if (glyph + 1 == glyphs.size()) return LINEBREAK_MUSTBREAK;
        const int next = glyphs[glyph + 1].character;
        // Looks at the last character before the next glyph's: if a ligature stands for characters
        // 3 and 4 and the next glyph for 5, breaks[4] decides. Glyphs of one character are not
        // parted.
        return next > glyphs[glyph].character ? breaks[next - 1] : char(LINEBREAK_NOBREAK);
    }

    std::vector<char> breaks;
};

std::vector<Line> BreakLines(const std::vector<Word>& words, float length) {
    std::vector<Line> lines;
    bool open = false;
    float pen = 0;
    for (const Word& word : words) {
        // Only the visible width has to fit, so spaces may hang over the end of a line. With
        // length 5, a word of width 2 and advance 2.3 leaves room for one of 2.5, as 4.8 fits. A
        // word that is too long still gets its line.
        if (!open || pen + word.width > length) {
            lines.push_back({word.begin, word.begin, 0});
            pen = 0;
        }
        lines.back().end = word.end;
        if (word.width > 0) lines.back().width = pen + word.width;
        pen += word.advance;
        open = !word.endsLine;
    }
    return lines;
}

glm::vec2 Extent(const std::vector<Line>& lines, float size) {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return glm::vec2(width, float(lines.size()) * kLineHeight) * size;
}

bool Fits(glm::vec2 extent, glm::vec2 box) {
    return extent.x <= box.x + kFitTolerance && extent.y <= box.y + kFitTolerance;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, glm::vec2 box) {
    constexpr float kEndless = 1e9f;
    TextLayout layout;
    layout.size = style.size;
    if (text.empty()) return layout;

    const ShapedText shaped(text, style);
    // Reads layout.size when called, so the line grows in ems as the text shrinks.
    const auto lineLength = [&] { return style.wrap ? (box.x + kFitTolerance) / layout.size : kEndless; };
    const std::vector<Word> words = shaped.Words(kEndless);
    std::vector<Line> lines = BreakLines(words, lineLength());
    while (layout.size > style.minSize && !Fits(Extent(lines, layout.size), box)) {
        // Goes down in steps of 1 and ends on the minimum itself: 24.5 with a minimum of 22 tries
        // 23.5, 22.5 and 22.
        layout.size = std::max(layout.size - 1, style.minSize);
        lines = BreakLines(words, lineLength());
    }
    // Still too wide means that the size can't shrink further, so now words are split too.
    if (style.wrap && Extent(lines, layout.size).x > box.x + kFitTolerance) {
        lines = BreakLines(shaped.Words(lineLength()), lineLength());
    }
    layout.extent = Extent(lines, layout.size);
    layout.lines = int(lines.size());
    layout.overflow = !Fits(layout.extent, box);

    // Negative where the text is larger than the box, so a centred text sticks out equally on both
    // sides.
    layout.corner = (box - layout.extent) * style.align;
    const float top = layout.corner.y + layout.extent.y;
    // The baseline that centres the capitals in the line: at size 100 it lies 95.7 below the top,
    // with 24.3 free above the capitals and below them.
    glm::vec2 pen(0, top - (kLineHeight + kCapHeight) / 2 * layout.size);
    for (const Line& line : lines) {
        // Each line is aligned by its own width, not as part of a block.
        pen.x = (box.x - line.width * layout.size) * style.align.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            const ShapedGlyph& glyph = shaped.glyphs[i];
            if (!IsBlank(shaped.text.characters[glyph.character])) {
                layout.glyphs.push_back(
                    {glyph.face, glyph.index, pen + glyph.offset * layout.size, shaped.text.colors[glyph.character]});
            }
            pen.x += glyph.advance * layout.size;
        }
        pen.y -= kLineHeight * layout.size;
    }
    return layout;
}

}  // namespace ferro
