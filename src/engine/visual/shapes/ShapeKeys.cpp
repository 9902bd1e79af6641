/*
 * Turns the keys of a mesh node into the fields of a Shape, through a table that pairs each key's
 * name with a reader function. Readers that name a form go through become(), which sets the kind
 * and refuses a second one; the others only fill in fields, so they may come before or after the
 * form. A reader checks what it can see in its own node. The fit of one key with another, and the
 * ranges of the plain fields, wait for Shape::check().
 */
#include <algorithm>
#include <cmath>

#include "engine/data/Values.h"
#include "engine/visual/Limits.h"
#include "engine/visual/shapes/ModelFile.h"
#include "engine/visual/shapes/Outlines.h"
#include "engine/visual/shapes/Shape.h"

namespace engine {

namespace {

using Kind = Shape::Kind;

constexpr int kMostPoints = 500;

template <class T>
T valueOf(const Node& node, Reading& reading) {
    T value{};
    read(node, reading, value);
    return value;
}

// Each form's reader calls this before it stores anything, so two forms in one mesh fail instead
// of mixing their fields.
void become(Shape& shape, Kind kind, const Node& node) {
    if (shape.kind != Kind::None) node.fail("a mesh has one shape");
    shape.kind = kind;
}

template <Kind kind, class Size>
void readSized(Shape& shape, const Node& node, Reading& reading) {
    become(shape, kind, node);
    const auto size = valueOf<Size>(node, reading);
    // Two-number forms leave size.z at its default of 1, so the check of all three below still
    // passes: a torus of 2 and 0.5 gives (2, 0.5, 1).
    for (int i = 0; i < Size::length(); ++i) shape.size[i] = size[i];
    requirePositive(node, "a size", {shape.size.x, shape.size.y, shape.size.z});
}

// The member is a template argument, so that each instance is a plain function that fits
// Key::read. Ranges are left to Shape::check().
template <auto member>
void readPlain(Shape& shape, const Node& node, Reading& reading) {
    read(node, reading, shape.*member);
}

// Cylinders and cones are lathes whose profile runs from the axis out along the base, up the side
// and back to the axis. Radii 1 and 0.5 with height 2 give (0, -1), (1, -1), (0.5, 1), (0, 1).
void becomeCone(Shape& shape, const Node& node, float bottom, float top, float height) {
    become(shape, Kind::Lathe, node);
    // Only the larger radius must be above zero; the smaller may be 0, which brings that end to a
    // point.
    requirePositive(node, "a size", {std::max(bottom, top), height});
    requireWithin(node, "a radius", std::min(bottom, top), 0, 1e6);
    shape.outline = {{0, -height / 2}, {bottom, -height / 2}, {top, height / 2}, {0, height / 2}};
}

void readCylinder(Shape& shape, const Node& node, Reading& reading) {
    const auto [radius, height] = valueOf<std::array<float, 2>>(node, reading);
    becomeCone(shape, node, radius, radius, height);
}

void readCone(Shape& shape, const Node& node, Reading& reading) {
    const auto [bottom, top, height] = valueOf<std::array<float, 3>>(node, reading);
    becomeCone(shape, node, bottom, top, height);
}

template <class Point>
std::vector<Point> readPoints(const Node& node, Reading& reading) {
    auto points = valueOf<std::vector<Point>>(node, reading);
    requireWithin(node, "the number of points", static_cast<double>(points.size()), 2, kMostPoints);
    // The check of the count has to come first, since points[0] needs a point to be there.
    if (std::ranges::count(points, points[0]) == std::ssize(points)) node.fail("the points are all the same");
    return points;
}

void readLathe(Shape& shape, const Node& node, Reading& reading) {
    become(shape, Kind::Lathe, node);
    shape.outline = readPoints<Vec2>(node, reading);
    const auto [inmost, outmost] = std::ranges::minmax(shape.outline, {}, [](Vec2 point) { return point.x; });
    // x is the distance from the axis. A profile may touch the axis but not cross it, and one that
    // lies wholly on it would turn into nothing.
    if (inmost.x < 0 || outmost.x == 0) node.fail("a profile lies at radii above zero");
}

/// A list of points, or a circle, rectangle, star or gear by its measures.
Shape::Outline readOutline(const Node& node, Reading& reading) {
    Shape::Outline outline;
    if (node.isMap()) {
        node.allowOnly({"circle", "rect", "star", "gear", "at"});
        const auto toothed = [&](const Node& measures, std::initializer_list<Vec2> tooth) {
            const auto [count, inner, outer] = valueOf<std::array<float, 3>>(measures, reading);
            // The count is read as a float along with the two radii and then cut to a whole
            // number, so 5.7 counts as 5.
            requireWithin(measures, "the count", count, 3, 100);
            return toothedOutline(static_cast<int>(count), inner, outer, tooth);
        };
        if (const Node* radii = node.find("circle")) {
            outline = ellipse(valueOf<Vec2>(*radii, reading), 24);
        } else if (const Node* sides = node.find("rect")) {
            outline = rectangle(valueOf<Vec2>(*sides, reading));
        } else if (const Node* star = node.find("star")) {
            outline = toothed(*star, {{0, 1}, {0.5f, 0}});
        } else if (const Node* gear = node.find("gear")) {
            outline = toothed(*gear, {{-0.3f, 0}, {-0.15f, 1}, {0.15f, 1}, {0.3f, 0}});
        }
        // Moves the finished outline as a whole, which lets a hole made by its measures sit away
        // from the middle.
        if (const Node* at = node.find("at")) {
            for (Vec2& point : outline) point += valueOf<Vec2>(*at, reading);
        }
    } else {
        outline = readPoints<Vec2>(node, reading);
    }
    // Points on one line pass readPoints() but have no area, so they are caught here. The sign is
    // ignored, because an outline may be written either way round.
    if (std::abs(signedArea(outline)) < 1e-12f) node.fail("the outline encloses nothing");
    return outline;
}

void readExtrusion(Shape& shape, const Node& node, Reading& reading) {
    become(shape, Kind::Extrusion, node);
    shape.outline = readOutline(node, reading);
}

// Leaves the kind alone, as the extrusion may not have been read yet; check() refuses holes on
// other kinds.
void readHoles(Shape& shape, const Node& node, Reading& reading) {
    for (const Node& hole : node.items()) shape.holes.push_back(readOutline(hole, reading));
}

void readTube(Shape& shape, const Node& node, Reading& reading) {
    become(shape, Kind::Tube, node);
    shape.path = readPoints<Vec3>(node, reading);
}

// One number becomes a list of one, so the tube's code has a single case to deal with.
void readRadius(Shape& shape, const Node& node, Reading& reading) {
    shape.radii = node.isList() ? valueOf<std::vector<float>>(node, reading)
                                : std::vector{valueOf<float>(node, reading)};
    if (shape.radii.empty() || std::ranges::min(shape.radii) <= 0) node.fail("a radius must be above zero");
}

void readFile(Shape& shape, const Node& node, Reading& reading) {
    become(shape, Kind::File, node);
    shape.file = readModelFile(node, reading);
}

void readAxis(Shape& shape, const Node& node, Reading&) { shape.axis = node.choice<int>({"x", "y", "z"}); }

// describeShape() keeps references to these entries in the schema, so the table must live as long
// as the program does. Another key needs an entry here and, if it suits only some kinds, a line in
// Shape::check().
constexpr Shape::Key kKeys[] = {
    {"box", readSized<Kind::Box, Vec3>},
    {"sphere", readSized<Kind::Sphere, Vec3>},
    {"torus", readSized<Kind::Torus, Vec2>},
    {"quad", readSized<Kind::Quad, Vec2>},
    {"disc", readSized<Kind::Disc, Vec2>},
    {"cylinder", readCylinder},
    {"cone", readCone},
    {"lathe", readLathe},
    {"extrude", readExtrusion},
    {"tube", readTube},
    {"model", readFile},
    {"holes", readHoles},
    {"radius", readRadius},
    {"axis", readAxis},
    {"depth", readPlain<&Shape::depth>},
    {"bevel", readPlain<&Shape::bevel>},
    {"round", readPlain<&Shape::round>},
    {"arc", readPlain<&Shape::arc>},
    {"sides", readPlain<&Shape::sides>},
    {"smooth", readPlain<&Shape::smooth>},
    {"closed", readPlain<&Shape::closed>},
    {"offset", readPlain<&Shape::offset>},
};

}  // namespace

std::span<const Shape::Key> Shape::keys() { return kKeys; }

void Shape::check(const Node& node) const {
    if (kind == Kind::None) node.fail("the mesh has no shape");

    // Looks in the node and not at the field, because a field that holds its default does not tell
    // whether the key was given. The failure is reported at the key itself.
    const auto onlyFor = [&](const char* key, std::initializer_list<Kind> kinds) {
        const Node* given = node.find(key);
        if (given && std::ranges::find(kinds, kind) == kinds.end()) {
            given->fail("'" + std::string(key) + "' does not apply to this shape");
        }
    };
    onlyFor("holes", {Kind::Extrusion});
    onlyFor("depth", {Kind::Extrusion});
    onlyFor("radius", {Kind::Tube});
    onlyFor("closed", {Kind::Tube});
    onlyFor("bevel", {Kind::Box, Kind::Lathe, Kind::Extrusion});
    onlyFor("round", {Kind::Box, Kind::Lathe, Kind::Extrusion, Kind::Tube});
    onlyFor("smooth", {Kind::Lathe, Kind::Extrusion});
    onlyFor("arc", {Kind::Lathe, Kind::Sphere, Kind::Torus});
    onlyFor("sides", {Kind::Lathe, Kind::Sphere, Kind::Torus, Kind::Tube, Kind::Disc});
    onlyFor("axis", {Kind::Lathe, Kind::Sphere, Kind::Torus, Kind::Extrusion, Kind::Quad, Kind::Disc});

    // These run for all kinds, so the defaults must lie within the ranges too.
    requirePositive(node, "depth", {depth});
    requireWithin(node, "bevel", bevel.value_or(0), 0, 1000);
    requireWithin(node, "round", round, 0, 1000);
    requireWithin(node, "arc", arc, 1, 360);
    // 0 means that the size decides, so it skips the range; fewer than 3 sides would enclose
    // nothing.
    if (sides != 0) requireWithin(node, "sides", sides, 3, 128);
}

}  // namespace engine
