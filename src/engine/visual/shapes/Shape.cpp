#include "engine/visual/shapes/Shape.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/visual/shapes/GeometryBuilder.h"
#include "engine/visual/shapes/Makers.h"

namespace engine {

namespace {

using Kind = Shape::Kind;

/// The bytes of everything that decides a shape's triangles.
class Signature {
public:
    explicit Signature(const Shape& s) {
        add(s.kind, s.size, s.outline, s.holes, s.path, s.radii, s.file.get(), s.depth, s.bevel.value_or(-1),
            s.round, s.arc, s.sides, s.smooth, s.closed, s.axis, s.offset);
    }

    std::string bytes;

private:
    template <class... Values>
    void add(const Values&... values) {
        (append(values), ...);
    }
    template <class T>
    void append(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class T>
    void append(const std::vector<T>& values) {
        append(values.size());
        for (const T& value : values) append(value);
    }
};

Made makeUpright(const Shape& shape, Detail detail) {
    switch (shape.kind) {
        case Kind::Lathe:
        case Kind::Sphere:
        case Kind::Torus: return makeTurned(shape, detail);
        case Kind::Extrusion: return makeExtrusion(shape, detail);
        case Kind::Quad:
        case Kind::Disc: return makeFlat(shape, detail);
        case Kind::Tube: return makeTube(shape, detail);
        case Kind::File: return {shape.file->fine};
        case Kind::None: return {};
        default: return makeBox(shape, detail);
    }
}

/// Lays the top of a turned shape, or the front of a flat one, toward +X, +Y or -Z.
glm::mat3 turnOf(const Shape& shape) {
    const bool turned = shape.kind == Kind::Lathe || shape.kind == Kind::Sphere || shape.kind == Kind::Torus;
    if (shape.axis == 0) return turned ? glm::mat3(kForward, kRight, kUp) : glm::mat3(kForward, kUp, -kRight);
    if (shape.axis == 1 && !turned) return {kRight, kForward, -kUp};
    if (shape.axis == 2 && turned) return {kRight, -kForward, kUp};
    return glm::mat3(1);
}

Made make(const Shape& shape, Detail detail) {
    Made made = makeUpright(shape, detail);
    place(made.geometry, turnOf(shape), shape.offset);
    return made;
}

}  // namespace

std::shared_ptr<const Model> Shape::model() const {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::weak_ptr<const Model>> known;
    static std::size_t keptAfterSweep = 0;

    const std::lock_guard lock(mutex);
    // Each room brings shapes of its own, and a gone one still holds its key and the block it was made in.
    if (known.size() > 2 * keptAfterSweep + 256) {
        std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
        keptAfterSweep = known.size();
    }
    // A file's address may be used again once it has gone, so its models are not remembered.
    std::weak_ptr<const Model> unshared;
    std::weak_ptr<const Model>& entry = file ? unshared : known[Signature(*this).bytes];
    std::shared_ptr<const Model> model = entry.lock();
    if (!model) {
        Made coarse = make(*this, Detail::Coarse);
        entry = model = std::make_shared<Model>(
            Model{make(*this, Detail::Fine).geometry, std::move(coarse.geometry), coarse.error});
    }
    return model;
}

float bevelOf(const Shape& shape, float thickness) {
    return std::min(shape.bevel.value_or(std::min(thickness * 0.12f, 0.006f)), thickness * 0.49f);
}

int sidesOf(const Shape& shape, float radius, Detail detail) {
    if (shape.sides != 0) return shape.sides;
    const int fine = 4 * std::clamp(static_cast<int>(3.5f + 10 * std::sqrt(radius)), 4, 12);
    return detail == Detail::Fine ? fine : fine / 2;
}

float flattening(float radius, int sides) { return radius * (1 - std::cos(kPi / sides)); }

}  // namespace engine
