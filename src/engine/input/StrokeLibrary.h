#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/data/Node.h"
#include "engine/math/Math.h"

namespace engine {

/// Names a single stroke by the closest of its templates, whatever the stroke's size, place and speed.
/// The methods are the $1 recognizer of Wobbrock, Wilson and Li, and Li's Protractor.
class StrokeLibrary {
public:
    enum class Method { Plain, Protractor };

    struct Match {
        std::string name;  ///< Empty when there is no template, or the stroke has no length.
        float score = 0;   ///< 1 is a perfect fit.
    };

    /// Each document maps a name to a list of strokes, each a list of [x, y] with y downwards. A
    /// template also serves for the same stroke drawn backwards.
    explicit StrokeLibrary(std::span<const Node> documents = {});

    Match recognise(std::span<const Vec2> stroke, Method method) const;

    using Outline = std::array<Vec2, 64>;

private:
    struct Template {
        std::string name;
        Outline squared;
        Outline unit;
    };

    std::vector<Template> templates_;
};

}  // namespace engine
