#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/widgets/widget.h"

namespace ferro {

// A bold, outlined label that shrinks when its box is too small.
class Text final : public Widget {
public:
    // Smaller than this cannot be read on a phone; unless told to, a text overflows before it shrinks further.
    static constexpr float kLegibleSize = 14;

    // The forms that CJK characters take in every text that does not name its own.
    static void SetCjkFace(Face face) { sharedCjk = face; }

    void Load(ComponentFields& f) override;
    void Paint(Painter& painter, Vec2 size) override;
    std::optional<Vec2> Measure(Vec2 room) override;
    // Drives "color" and "opacity".
    bool Animate(std::string_view property, Vec4 value) override;

    const std::string& Value() const { return value; }
    void SetText(std::string_view text);
    // Turn markup off for anything that a player typed.
    void SetMarkup(bool on) { style.markup = on; }
    // The CJK forms that this text asks for, if it does not go by the shared ones.
    std::optional<Face> OwnFace() const { return cjk; }
    void SetOwnFace(Face face) { cjk = face; }
    bool ReadsMarkup() const { return style.markup; }
    // The text as it is set into a box of this size.
    const TextLayout& LayoutIn(Vec2 box) { return Cached(placed, style, box); }

    Color color;

private:
    struct Cache {
        TextStyle style;
        Vec2 box{-1};
        TextLayout layout;
    };
    const TextLayout& Cached(Cache& cache, TextStyle wanted, Vec2 box) const;

    static inline Face sharedCjk = Face::Japanese;

    std::string value;
    TextStyle style;
    std::optional<Face> cjk;
    float outline = 0.13f;  // a share of the size
    Color outlineColor = Color::FromBytes(0x1d, 0x1b, 0x33);
    float opacity = 1;
    Cache placed, measured;
};

}  // namespace ferro
