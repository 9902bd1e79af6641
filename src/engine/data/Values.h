#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

// A type can be a field of a schema once it has an overload of `read`, in this namespace or its own.
// With an overload of `show` as well, a walkthrough can watch it.
namespace engine {

class DataFolder;
class SceneAssets;
class SceneObject;

/// What a value may refer to while it is read.
class Reading {
public:
    virtual const DataFolder& data() const = 0;
    virtual SceneAssets& assets() const = 0;
    /// The object at `path`, as seen from the object being read.
    virtual SceneObject& object(const Node& path) const = 0;

protected:
    ~Reading() = default;
};

void read(const Node& node, Reading&, bool& value);
void read(const Node& node, Reading&, int& value);
void read(const Node& node, Reading&, float& value);
void read(const Node& node, Reading&, std::string& value);
/// A list, or one number for every coordinate.
void read(const Node& node, Reading&, Vec2& value);
void read(const Node& node, Reading&, Vec3& value);
void read(const Node& node, Reading&, Vec4& value);
/// Three Euler angles, or the four raw numbers x, y, z, w.
void read(const Node& node, Reading&, Quat& value);
/// "#rrggbb", "#rrggbbaa", or a list of three or four numbers.
void read(const Node& node, Reading&, Color& value);
void read(const Node& node, Reading& reading, Ref<SceneObject>& value);

Vec3 toVec3(const Node& node);
Quat toRotation(const Node& node);
/// 0 to 31.
int toLayer(const Node& node);
/// A list of layers, as one bit for each.
std::uint32_t toLayerMask(const Node& node);

template <class T>
void read(const Node& node, Reading& reading, std::optional<T>& value) {
    read(node, reading, value.emplace());
}

template <class T>
void read(const Node& node, Reading& reading, std::vector<T>& values) {
    values.clear();
    for (const Node& item : node.items()) {
        T value{};
        read(item, reading, value);
        values.push_back(std::move(value));
    }
}

template <class T, std::size_t N>
void read(const Node& node, Reading& reading, std::array<T, N>& values) {
    if (node.items().size() != N) node.fail("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) read(node.items()[i], reading, values[i]);
}

std::string show(bool value);
std::string show(int value);
std::string show(float value);
std::string show(const std::string& value);
std::string show(Vec2 value);
std::string show(Vec3 value);
std::string show(Color value);
std::string show(const Ref<SceneObject>& value);

template <class T>
concept Showable = requires(const T& value) {
    show(value);
};

/// The elements with commas between them.
template <class Range>
std::string showAll(const Range& values) {
    std::string text;
    for (const typename Range::value_type& value : values) text += "," + show(value);
    return text.empty() ? text : text.substr(1);
}

template <Showable T>
std::string show(const std::vector<T>& values) {
    return showAll(values);
}

template <Showable T, std::size_t N>
std::string show(const std::array<T, N>& values) {
    return showAll(values);
}

}  // namespace engine
