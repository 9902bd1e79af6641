/*
 * Converts parsed nodes into engine values, and some of those values back into text. Vectors,
 * rotations and list colours all pass through one template that checks the length, while plain
 * scalars rely on the node's own accessors. A node of the wrong shape ends in `fail` on that node,
 * so the error points at the place in the data. Nothing here keeps state between calls.
 */
#include "engine/data/Values.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// A single number fills all coordinates, so 2 read as a Vec3 gives (2, 2, 2). A list must have
// exactly N items; a shorter one is not padded.
template <int N>
glm::vec<N, float> toVector(const Node& node) {
    if (node.isNumber()) return glm::vec<N, float>(static_cast<float>(node.number()));
    if (!node.isList() || node.items().size() != N)
        node.fail(fmt::format("expected a list of {} numbers", N));
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) vector[i] = static_cast<float>(node.items()[i].number());
    return vector;
}

Vec4 hexToChannels(const Node& node) {
    const std::string& text = node.text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length test comes first and caps the digits at eight, so they fit in 32 bits. Parsing
    // must also reach the end, which turns down "#12345g".
    const bool wellFormed = text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
                            std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
    if (!wellFormed) node.fail("expected a colour such as \"#c08040\", found '" + text + "'");
    // Six digits get an opaque alpha: c08040 becomes c08040ff, and the channels 192, 128, 64 and
    // 255 before the division.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

}  // namespace

Vec3 toVec3(const Node& node) { return toVector<3>(node); }

Quat toRotation(const Node& node) {
    if (node.items().size() != 4) return fromEuler(toVec3(node));
    const Vec4 raw = toVector<4>(node);
    if (raw == Vec4(0)) node.fail("four zeros are not a rotation");
    // The constructor takes w first although the data has it last, so [0, 0, 0, 1] is no rotation.
    return {raw.w, raw.x, raw.y, raw.z};
}

int toLayer(const Node& node) {
    // This range also keeps the shift in toLayerMask within 32 bits.
    if (node.integer() < 0 || node.integer() > 31) node.fail("layers go from 0 to 31");
    return node.integer();
}

std::uint32_t toLayerMask(const Node& node) {
    std::uint32_t mask = 0;
    // Layers [0, 3] give 1 | 8 = 9. A repeated layer changes nothing, and an empty list gives 0.
    for (const Node& layer : node.items()) mask |= 1u << toLayer(layer);
    return mask;
}

void read(const Node& node, Reading&, bool& value) { value = node.boolean(); }
void read(const Node& node, Reading&, int& value) { value = node.integer(); }
void read(const Node& node, Reading&, float& value) { value = static_cast<float>(node.number()); }
void read(const Node& node, Reading&, std::string& value) { value = node.text(); }
void read(const Node& node, Reading&, Vec2& value) { value = toVector<2>(node); }
void read(const Node& node, Reading&, Vec3& value) { value = toVector<3>(node); }
void read(const Node& node, Reading&, Vec4& value) { value = toVector<4>(node); }
void read(const Node& node, Reading&, Quat& value) { value = toRotation(node); }
void read(const Node& node, Reading& reading, Ref<SceneObject>& value) { value = reading.object(node); }

void read(const Node& node, Reading&, Color& value) {
    // Numbers in a list are taken as they stand, not divided by 255. A list of any length but
    // three must pass the check for four.
    const Vec4 channels = !node.isList()             ? hexToChannels(node)
                          : node.items().size() == 3 ? Vec4(toVector<3>(node), 1)
                                                     : toVector<4>(node);
    value = {channels.r, channels.g, channels.b, channels.a};
}

std::string show(bool value) { return value ? "true" : "false"; }
std::string show(int value) { return std::to_string(value); }
std::string show(float value) { return fmt::format("{}", value); }
std::string show(const std::string& value) { return value; }
std::string show(Vec2 value) { return fmt::format("{},{}", value.x, value.y); }
std::string show(Vec3 value) { return fmt::format("{},{},{}", value.x, value.y, value.z); }
std::string show(Color value) { return fmt::format("{},{},{},{}", value.r, value.g, value.b, value.a); }
std::string show(const Ref<SceneObject>& value) { return value ? value->name() : ""; }

}  // namespace engine
