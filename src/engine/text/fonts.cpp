/*
 * Picks a font for each character, shapes runs of text with HarfBuzz and draws single glyphs with
 * FreeType. Shape cuts the text into runs of one face through FaceFor and hands each to ShapeRun,
 * which returns glyph indices and measures in ems; Rasterize later turns such an index into pixels
 * at a given size. Both go through one Library, made on first use, which opens a face the first
 * time it is asked for and keeps it.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace ferro {
namespace {

struct FontFile {
    const char* path;
    unsigned faceInFile;
};

constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Indexed by the value of Face, so the order must match that enum. The CJK faces share one
// collection file and differ only in their number within it.
constexpr std::array<FontFile, 6> kFiles{{
    {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0},
    {"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", 0},
    {kCjkPath, 0},
    {kCjkPath, 1},
    {kCjkPath, 2},
    {kCjkPath, 3},
}};

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// One face, open for shaping and for drawing.
struct Font {
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    float unitsPerEm = 1;
};

class Library {
public:
    Library() {
        FT_Library library = nullptr;
        FT_Stroker newStroker = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
        freeType.reset(library);
        FT_Stroker_New(library, &newStroker);
        stroker.reset(newStroker);
    }

    Font& Get(Face face) {
        Font& font = fonts[size_t(face)];
        // Open sets the shaper last, so a face whose file failed to open is tried again on the
        // next call.
        if (!font.shaper) Open(font, kFiles[size_t(face)]);
        return font;
    }

    // Members are destroyed in reverse order, so the faces and the stroker go before the FreeType
    // library that they belong to.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};

private:
    void Open(Font& font, const FontFile& file) {
        FT_Face outlines = nullptr;
        if (FT_New_Face(freeType.get(), file.path, file.faceInFile, &outlines) != 0) {
            throw std::runtime_error(std::string("cannot open the font ") + file.path);
        }
        font.outlines.reset(outlines);
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path));
        // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so the
        // local handles may let go at the end.
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), file.faceInFile));
        font.shaper.reset(hb_font_create(face.get()));
        font.unitsPerEm = float(hb_face_get_upem(face.get()));
    }

    std::array<Font, kFiles.size()> fonts;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// Opens the face if need be, so a fallback font is loaded only once a character gets as far as
// asking it.
bool Covers(Face face, char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(TheLibrary().Get(face).shaper.get(), character, &glyph);
}

// Marks and invisible characters stay with the letter before them, or they could not be shaped together.
Face FaceFor(char32_t character, Face previous, Face cjk) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    // Format characters stay without a look at the font, whereas a mark stays only if the previous
    // face has it and otherwise goes through the fallback like a letter.
    if (category == HB_UNICODE_GENERAL_CATEGORY_FORMAT) return previous;
    if (category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK && Covers(previous, character)) return previous;
    for (const Face face : {Face::Latin, Face::Thai, cjk}) {
        if (Covers(face, character)) return face;
    }
    // No face has it, so Latin will show its "missing character" box.
    return Face::Latin;
}

// Shapes text[begin, end) and appends to `out`. The buffer is shared by all runs, so it is emptied
// first.
void ShapeRun(std::span<const char32_t> text, size_t begin, size_t end, Face face, std::vector<ShapedGlyph>& out) {
    const Font& font = TheLibrary().Get(face);
    hb_buffer_t* buffer = TheLibrary().buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster is the index in the whole text, not in the run, so that ShapedGlyph::character
    // can be used on the full text.
    for (size_t i = begin; i < end; ++i) hb_buffer_add(buffer, text[i], unsigned(i));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // No language of its own, so that each CJK face keeps its region's forms whatever the system's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script; the direction and language from above
    // remain.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        // The font has no scale set, so positions are in font units: an advance of 600 at 1000
        // units per em becomes 0.6.
        out.push_back({face, glyphs[i].codepoint, int(glyphs[i].cluster), float(places[i].x_advance) / font.unitsPerEm,
                       glm::vec2(places[i].x_offset, places[i].y_offset) / font.unitsPerEm});
    }
}

// FreeType takes sizes in 1/64 of a pixel: 12.5 becomes 800.
FT_Fixed ToFixed(float pixels) {
    return FT_Fixed(std::lround(pixels * 64));
}

}  // namespace

std::vector<ShapedGlyph> Fonts::Shape(std::span<const char32_t> text, Face cjk) {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    size_t runStart = 0;
    Face runFace = Face::Latin;
    for (size_t i = 0; i < text.size(); ++i) {
        const Face face = FaceFor(text[i], runFace, cjk);
        // The second test avoids an empty run when the very first character is not Latin. Two
        // Latin letters followed by two Thai ones give the runs [0, 2) and [2, 4).
        if (face != runFace && i > runStart) {
            ShapeRun(text, runStart, i, runFace, glyphs);
            runStart = i;
        }
        runFace = face;
    }
    if (runStart < text.size()) ShapeRun(text, runStart, text.size(), runFace, glyphs);
    return glyphs;
}

GlyphBitmap Fonts::Rasterize(Face face, uint32_t index, float pixels, float outline) {
    FT_Face outlines = TheLibrary().Get(face).outlines.get();
    FT_Glyph glyph = nullptr;
    // At 72 dpi a point is a pixel, so `pixels` is the em size. Hinting is off to keep shapes in
    // proportion at each size, and embedded bitmaps are off because the stroker needs outlines.
    if (FT_Set_Char_Size(outlines, 0, ToFixed(pixels), 72, 72) != 0 ||
        FT_Load_Glyph(outlines, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(outlines->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker stroker = TheLibrary().stroker.get();
        FT_Stroker_Set(stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, so the result is the filled, grown shape and not a ring.
        // The old glyph is freed and `glyph` replaced.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    }
    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result.size = {drawn.bitmap.width, drawn.bitmap.rows};
        result.origin = {drawn.left, drawn.top};
        result.coverage.resize(size_t(result.size.x * result.size.y));
        for (int row = 0; row < result.size.y; ++row) {
            // Copied row by row, since FreeType's pitch can be wider than the row, while
            // `coverage` is packed.
            std::copy_n(drawn.bitmap.buffer + row * drawn.bitmap.pitch, result.size.x,
                        result.coverage.begin() + row * result.size.x);
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace ferro
