/*
 * Packs glyphs, panels and sprites into one picture as they are first asked for. Each kind has a
 * cache, and a miss goes through Add, which finds a place, raises the skyline, copies the pixels
 * and widens the range of changed rows. When nothing fits, Add sets `overflowed` and returns an
 * empty region, which the caches keep until Clear. Clear starts an empty picture, so regions
 * obtained earlier no longer hold.
 */
#include "engine/widgets/paint/atlas.h"

#include <stb/stb_image_resize.h>

namespace ferro {
namespace {

// Clear pixels around every entry keep its neighbours out of the bilinear samples.
constexpr int kGap = 1;
// Must stay in ascending order for the binary search in Sprite.
constexpr int kSpriteSides[] = {24, 32, 48, 64, 96, 128, 192, 256, 384, 512};

Pixmap Resized(const Pixmap& from, glm::ivec2 size) {
    Pixmap to{size, std::vector<uint32_t>(size_t(size.x * size.y))};
    // A stride of 0 means that the rows follow each other without padding.
    stbir_resize_uint8(reinterpret_cast<const uint8_t*>(from.pixels.data()), from.size.x, from.size.y, 0,
                       reinterpret_cast<uint8_t*>(to.pixels.data()), size.x, size.y, 0, 4);
    return to;
}

}  // namespace

Atlas::Atlas(int side, SpriteSource source) : source(std::move(source)), picture{glm::ivec2(side), {}} {
    Clear();
}

void Atlas::Clear() {
    picture.pixels.assign(size_t(picture.size.x * picture.size.y), 0);
    changedRows = {0, picture.size.y};
    skyline.assign(1, Span{0, 0, picture.size.x});
    glyphs.clear();
    panels.clear();
    sprites.clear();
    overflowed = false;
    solid = Add({{3, 3}, std::vector<uint32_t>(9, kWhite.Packed())});
    // Both corners sit at the middle of the white block, so bilinear samples read nothing but
    // white.
    solid.uv = {solid.uv.Center(), solid.uv.Center()};
}

std::pair<int, int> Atlas::TakeChangedRows() {
    // The range left behind is inverted and means no change; the first Add replaces both ends
    // through min and max.
    return std::exchange(changedRows, {picture.size.y, 0});
}

// Entries come in every height, from glyphs to world pictures, so they are stacked on a skyline: each goes where it
// ends highest, and sits on the tallest thing below it. Shelves of one height each left most of the picture empty.
std::optional<glm::ivec2> Atlas::PlaceFor(glm::ivec2 size) const {
    std::optional<glm::ivec2> best;
    int bestWidth = 0;
    for (size_t first = 0; first < skyline.size(); ++first) {
        const int x = skyline[first].x;
        // Spans run from left to right, so later ones would stick out too.
        if (x + size.x > picture.size.x) break;
        int y = 0;
        // The entry rests on the highest span below its whole width, not just on the first.
        for (size_t i = first; i < skyline.size() && skyline[i].x < x + size.x; ++i) y = std::max(y, skyline[i].y);
        if (y + size.y > picture.size.y) continue;
        // Of two equally low places, the narrower span wastes less beside it.
        if (!best || y < best->y || (y == best->y && skyline[first].width < bestWidth)) {
            best = glm::ivec2(x, y);
            bestWidth = skyline[first].width;
        }
    }
    return best;
}

void Atlas::Occupy(glm::ivec2 corner, glm::ivec2 size) {
    const int right = corner.x + size.x;
    // PlaceFor returns only corners where a span starts, so this finds one.
    auto at = std::ranges::find(skyline, corner.x, &Span::x);
    at = skyline.insert(at, Span{corner.x, corner.y + size.y, size.x});
    // What the new span covers goes; a span that reaches past it keeps its rest.
    auto next = at + 1;
    while (next != skyline.end() && next->x < right) {
        const int end = next->x + next->width;
        if (end <= right) {
            next = skyline.erase(next);
            continue;
        }
        // If the new span ends at 30, one from 20 to 50 keeps 30 to 50.
        next->width = end - right;
        next->x = right;
        break;
    }
    // Neighbours of equal height are joined. The index stays put after a join, because the widened
    // span may match the next one as well.
    for (size_t i = 1; i < skyline.size();) {
        if (skyline[i - 1].y != skyline[i].y) {
            ++i;
            continue;
        }
        skyline[i - 1].width += skyline[i].width;
        skyline.erase(skyline.begin() + ptrdiff_t(i));
    }
}

Atlas::Region Atlas::Add(const Pixmap& pixmap) {
    // A glyph without pixels, such as a space, takes no room and does not count as overflow.
    if (pixmap.pixels.empty()) return {};
    // A 10 by 12 pixmap takes up 12 by 14. The border is never written, so it stays clear.
    const glm::ivec2 room = pixmap.size + 2 * kGap;
    const std::optional<glm::ivec2> place = PlaceFor(room);
    if (!place) {
        overflowed = true;
        return {};
    }
    Occupy(*place, room);
    const glm::ivec2 corner = *place + kGap;
    for (int row = 0; row < pixmap.size.y; ++row) {
        std::copy_n(pixmap.pixels.begin() + row * pixmap.size.x, pixmap.size.x,
                    picture.pixels.begin() + (corner.y + row) * picture.size.x + corner.x);
    }
    changedRows = {std::min(changedRows.first, corner.y), std::max(changedRows.second, corner.y + pixmap.size.y)};
    const Vec2 side(picture.size);
    // The first corner takes the bottom row and so the larger v, since rows count down while units
    // count up.
    return {{Vec2(corner.x, corner.y + pixmap.size.y) / side, Vec2(corner.x + pixmap.size.x, corner.y) / side},
            Vec2(pixmap.size)};
}

Atlas::Region Atlas::Glyph(Face face, uint32_t index, int pixels, float outline) {
    // Rounded to quarters, and rasterized from the rounded value, so that equal keys mean equal
    // glyphs: 1.3 becomes 1.25.
    const auto quarters = uint64_t(std::lround(outline * 4));
    // The key gives the index 32 bits, and the pixels and quarters 12 each. Either of those at
    // 4096 or more would spill into the field above it.
    const auto [entry, isNew] =
        glyphs.try_emplace(uint64_t(face) << 56 | quarters << 44 | uint64_t(pixels) << 32 | index);
    if (isNew) {
        const GlyphBitmap glyph = Fonts::Rasterize(face, index, float(pixels), float(quarters) / 4);
        Pixmap pixmap{glyph.size, {}};
        // Copies the byte to all four channels: 0x80 becomes 0x80808080.
        for (const uint8_t coverage : glyph.coverage) pixmap.pixels.push_back(coverage * 0x01010101u);
        entry->second = Add(pixmap);
        entry->second.origin = glyph.origin;
    }
    return entry->second;
}

size_t Atlas::PanelHash::operator()(const PanelKey& key) const {
    // Looks that differ only in other fields share a hash, and the key's equality has to tell them
    // apart.
    return (size_t(key.look.face.Packed()) * 31 + size_t(key.size.x)) * 1021 + size_t(key.size.y);
}

Atlas::Region Atlas::Panel(const PanelLook& look, glm::ivec2 size) {
    const auto [entry, isNew] = panels.try_emplace({look, size});
    if (isNew) entry->second = Add(look.Draw(size));
    return entry->second;
}

const Pixmap& Atlas::Original(std::string_view name) {
    // Only the latest picture is kept, so that Sprite can read its size and then its pixels with
    // one load. The reference lasts until another name is asked for.
    if (lastOriginal.first != name) lastOriginal = {std::string(name), source(name)};
    return lastOriginal.second;
}

Atlas::SpriteEntry& Atlas::EntryOf(std::string_view name) {
    const auto found = sprites.find(name);
    if (found != sprites.end()) return found->second;
    return sprites.emplace(name, SpriteEntry{Original(name).size, {}}).first->second;
}

Vec2 Atlas::SpriteSize(std::string_view name) {
    return EntryOf(name).size;
}

Atlas::Region Atlas::Sprite(std::string_view name, float pixels) {
    SpriteEntry& sprite = EntryOf(name);
    const int longest = int(std::max(sprite.size.x, sprite.size.y));
    // An empty picture leaves here, before the division by its longest side.
    if (longest == 0) return {};
    const auto fitting = std::ranges::lower_bound(kSpriteSides, int(pixels));
    // For 100 pixels the step is 128, but a sprite whose longest side is 110 is used at 110.
    // Nothing is enlarged.
    const int side = fitting != std::end(kSpriteSides) ? std::min(*fitting, longest) : longest;
    const auto [entry, isNew] = sprite.bySide.try_emplace(side);
    if (isNew) {
        // At least one pixel a side: 400 by 4 at side 24 would otherwise round to a height of 0.
        const glm::ivec2 size = glm::max(glm::round(sprite.size * (float(side) / float(longest))), 1.f);
        entry->second = Add(side == longest ? Original(name) : Resized(Original(name), size));
    }
    return entry->second;
}

}  // namespace ferro
