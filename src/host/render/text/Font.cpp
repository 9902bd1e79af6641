/*
 * Reads a font file through FreeType and hands out glyph numbers, advances, kerning and outlines,
 * scaled by `unit_` from font units to shares of the font size. The constructor fixes that scale
 * before it measures the capital height, which it takes from the scaled outline of H. `outline`
 * lets FreeType walk a glyph and call back into `Pen`, which gathers straight edges.
 */
#include "host/render/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>

#include "engine/data/Node.h"

namespace host {

using engine::Vec2;

namespace {

constexpr int kEdgesPerCurve = 8;

/// Follows an outline as FreeType dictates it.
struct Pen {
    float unit;
    Vec2 at{0};
    std::vector<Edge> edges;

    Vec2 scaled(const FT_Vector* point) const { return Vec2(point->x, point->y) * unit; }

    static int move(const FT_Vector* to, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        pen.at = pen.scaled(to);
        return 0;
    }

    /// A Bézier curve from the pen through the given points; with one point, a line.
    template <class... Points>
    static int draw(const Points*... further, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        const std::array controls{pen.at, pen.scaled(further)...};
        const int count = sizeof...(further) == 1 ? 1 : kEdgesPerCurve;
        for (int i = 1; i <= count; ++i) {
            // Repeated blending of neighbours leaves the curve's point in `points[0]`: heights 0,
            // 8, 0 at a half become 4, 4 and then 4. The last step blends at exactly 1 and so
            // lands on the end point, which keeps loops closed.
            auto points = controls;
            for (std::size_t left = points.size() - 1; left > 0; --left) {
                for (std::size_t j = 0; j < left; ++j) {
                    points[j] = glm::mix(points[j], points[j + 1], static_cast<float>(i) / count);
                }
            }
            pen.edges.push_back({pen.at, points[0]});
            pen.at = points[0];
        }
        return 0;
    }
};

FT_Library openLibrary() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return library;
}

std::vector<std::uint8_t> positioningTable(FT_Face face) {
    FT_ULong size = 0;
    // With no buffer, FreeType only reports the length. It stays 0 for a font without the table,
    // which then kerns by 0.
    FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &size);
    std::vector<std::uint8_t> table(size);
    if (size > 0) FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &size);
    return table;
}

}  // namespace

Font::Font(const std::filesystem::path& file) : library_(openLibrary(), FT_Done_FreeType) {
    const engine::DataError damaged(file.string() + ": damaged font");
    if (FT_New_Face(library_.get(), file.c_str(), 0, &face_) != 0 || !FT_IS_SCALABLE(face_)) throw damaged;
    unit_ = 1.f / face_->units_per_EM;
    kerning_ = KerningTable(positioningTable(face_));
    for (const Edge& edge : outline(glyphOf('H'))) capitalHeight_ = std::max(capitalHeight_, edge.to.y);
    // Font sizes are found by dividing by this height, so a font whose H has none is refused here.
    if (capitalHeight_ == 0) throw damaged;
}

unsigned Font::glyphOf(char32_t character) const { return FT_Get_Char_Index(face_, character); }

float Font::advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) * unit_;
}

float Font::kerning(unsigned left, unsigned right) const {
    return static_cast<float>(kerning_.between(left, right)) * unit_;
}

std::vector<Edge> Font::outline(unsigned glyph) const {
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    // The shift and delta left out are 0, so points arrive in plain font units.
    const FT_Outline_Funcs strokes{Pen::move, Pen::draw<FT_Vector>, Pen::draw<FT_Vector, FT_Vector>,
                                   Pen::draw<FT_Vector, FT_Vector, FT_Vector>};
    Pen pen{unit_};
    FT_Outline_Decompose(&face_->glyph->outline, &strokes, &pen);
    return std::move(pen.edges);
}

}  // namespace host
