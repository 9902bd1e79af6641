#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/visual/Geometry.h"

namespace engine {

class Node;
class Reading;
template <class T>
class Schema;

/// A shape's triangles at two levels of detail, which have the same patches.
struct Model {
    Geometry fine;
    Geometry coarse;        ///< For when it is small on the screen, and for tracing light.
    float coarseError = 0;  ///< How far the two surfaces lie apart.
};

/// What scene data says about a mesh's form. Cheap to read; the triangles come when asked for.
struct Shape {
    enum class Kind { None, Box, Lathe, Sphere, Torus, Extrusion, Tube, Quad, Disc, File };
    using Outline = std::vector<Vec2>;

    Kind kind = Kind::None;
    /// Box and quad: the sides. Sphere and disc: the radii. Torus: the ring's radius and the tube's.
    Vec3 size{1};
    Outline outline;  ///< Of an extrusion, or a lathe's profile.
    std::vector<Outline> holes;
    std::vector<Vec3> path;
    std::vector<float> radii{0.01f};  ///< Of a tube, spread along it.
    std::shared_ptr<const Model> file;

    float depth = 0.02f;
    std::optional<float> bevel;
    float round = 0;
    float arc = 360;
    int sides = 0;  ///< 0 leaves it to the size.
    bool smooth = false;
    bool closed = false;
    int axis = -1;  ///< 0 to 2; otherwise the kind's own.
    Vec3 offset{0};

    struct Key {
        const char* name;
        void (*read)(Shape&, const Node&, Reading&);
    };
    static std::span<const Key> keys();
    /// Once all keys are read.
    void check(const Node& node) const;

    /// Equal shapes share one for as long as any of them holds it.
    std::shared_ptr<const Model> model() const;
};

/// Lets scene data give a shape's keys among the owner's own.
template <class T>
void describeShape(Schema<T>& schema, Shape T::*shape) {
    for (const Shape::Key& key : Shape::keys()) {
        schema.custom(key.name, [&key, shape](T& self, const Node& node, Reading& reading) {
            key.read(self.*shape, node, reading);
        });
    }
    schema.check([shape](T& self, const Node& node) { (self.*shape).check(node); });
}

}  // namespace engine
