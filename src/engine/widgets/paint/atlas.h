#pragma once

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/base/strings.h"
#include "engine/text/fonts.h"
#include "engine/widgets/paint/panel_look.h"

namespace ferro {

// The one picture that all widgets are drawn from. Glyphs, panels and sprites are added when first needed, at about
// the size they have on screen, so that plain bilinear sampling is sharp.
class Atlas {
public:
    // Gives a sprite's picture, or an empty one.
    using SpriteSource = std::function<Pixmap(std::string_view name)>;

    struct Region {
        Rect uv;         // `min` is the picture's bottom left corner
        Vec2 size{0};    // in pixels; zero when there is nothing to draw
        Vec2 origin{0};  // of a glyph: its top left corner seen from the pen
    };

    Atlas(int side, SpriteSource source);

    Region Solid() const { return solid; }
    Region Glyph(Face face, uint32_t index, int pixels, float outline);
    Region Panel(const PanelLook& look, glm::ivec2 size);
    // The sprite, large enough to be shown `pixels` long on its longer side.
    Region Sprite(std::string_view name, float pixels);
    // The size of the sprite's own picture.
    Vec2 SpriteSize(std::string_view name);

    // Something found no room since the last Clear.
    bool Overflowed() const { return overflowed; }
    void Clear();

    const Pixmap& Picture() const { return picture; }
    // The rows that changed since the last call, as first and end.
    std::pair<int, int> TakeChangedRows();

private:
    // A stretch of columns whose free rows start at `y`. Together they cover the width, left to right.
    struct Span {
        int x, y, width;
    };
    struct SpriteEntry {
        Vec2 size{0};
        std::map<int, Region> bySide;
    };
    struct PanelKey {
        PanelLook look;
        glm::ivec2 size;
        bool operator==(const PanelKey&) const = default;
    };
    struct PanelHash {
        size_t operator()(const PanelKey& key) const;
    };

    Region Add(const Pixmap& pixmap);
    // The top left corner of the lowest free place of this size, if any.
    std::optional<glm::ivec2> PlaceFor(glm::ivec2 size) const;
    void Occupy(glm::ivec2 corner, glm::ivec2 size);
    SpriteEntry& EntryOf(std::string_view name);
    const Pixmap& Original(std::string_view name);

    SpriteSource source;
    Pixmap picture;
    std::vector<Span> skyline;
    std::pair<int, int> changedRows;
    bool overflowed = false;

    Region solid;
    std::unordered_map<uint64_t, Region> glyphs;
    std::unordered_map<PanelKey, Region, PanelHash> panels;
    StringMap<SpriteEntry> sprites;
    // A sprite is measured and then added: the second step finds its picture here.
    std::pair<std::string, Pixmap> lastOriginal;
};

}  // namespace ferro
