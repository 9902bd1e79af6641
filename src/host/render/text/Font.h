#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "host/render/text/KerningTable.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace host {

/// A straight piece of a glyph's outline.
struct Edge {
    engine::Vec2 from;
    engine::Vec2 to;
};

/// One font file. Every length is a share of the font size.
class Font {
public:
    /// A damaged file is a DataError that names it.
    explicit Font(const std::filesystem::path& file);

    /// 0, the glyph of an empty box, for a character that it lacks.
    unsigned glyphOf(char32_t character) const;

    float advance(unsigned glyph) const;
    float kerning(unsigned left, unsigned right) const;
    float capitalHeight() const { return capitalHeight_; }

    /// Closed loops, with curves cut into short edges.
    std::vector<Edge> outline(unsigned glyph) const;

private:
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;  ///< It owns the face.
    FT_FaceRec_* face_ = nullptr;
    KerningTable kerning_;
    float unit_ = 0;
    float capitalHeight_ = 0;
};

}  // namespace host
