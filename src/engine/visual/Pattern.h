#pragma once

#include <compare>

namespace engine {

/// The recipe of a texture that the host paints. It has no colours of its own: it shades the surface,
/// gives it relief and says where the material's second colour shows.
struct Pattern {
    enum class Kind {
        None,
        Noise,
        Wood,
        Boards,
        Plaster,
        Stripes,
        Damask,
        Diamonds,
        Stone,
        Blocks,
        Bricks,
        Tiles,
        Checks,
        Marble,
        Brushed,
        Rust,
        Cloth,
        Leather,
        Paper,
        Stars,
    };

    Kind kind = Kind::None;
    /// How many boards, stripes, motifs or blocks one repeat holds across and up.
    int columns = 4;
    int rows = 4;
    /// Of a cell's shorter side: the width of a joint, and of the worn edge beside it.
    float joint = 0.04f;
    float edge = 0.08f;
    /// The share of the second colour in stripes, rust and veins.
    float cover = 0.5f;
    int seed = 0;

    auto operator<=>(const Pattern&) const = default;

    /// Whether it has a direction that should follow the longer side of whatever it covers.
    bool hasGrain() const { return kind == Kind::Wood || kind == Kind::Brushed; }
};

}  // namespace engine
