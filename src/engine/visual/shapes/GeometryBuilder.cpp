/*
 * Gathers vertices and triangles into the patch that is open, then closes it and opens the next
 * one where it ended. Callers add vertices first, join them by their numbers within the patch, and
 * call `endPatch` before `finish`, or the last vertices belong to no patch. `place` works
 * afterwards on a finished geometry.
 */
#include "engine/visual/shapes/GeometryBuilder.h"

#include <glm/common.hpp>

namespace engine {

int GeometryBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    geometry_.vertices.push_back({position, normal, uv});
    return static_cast<int>(geometry_.vertices.size() - 1 - patch_.firstVertex);
}

void GeometryBuilder::triangle(int a, int b, int c) {
    const Vertex* own = &geometry_.vertices[patch_.firstVertex];
    const Vec3 first = own[b].position - own[a].position;
    const Vec3 second = own[c].position - own[a].position;
    const Vec3 out = glm::cross(first, second);
    // Both sides grow with the square of the size, so tiny triangles survive and only needles and
    // repeated points are dropped.
    if (glm::length(out) <= 1e-6f * (glm::dot(first, first) + glm::dot(second, second))) return;

    // Callers may thus give corners in either order, as long as the normals point outward.
    if (glm::dot(out, own[a].normal + own[b].normal + own[c].normal) < 0) std::swap(b, c);
    for (int corner : {a, b, c}) geometry_.indices.push_back(patch_.firstVertex + corner);
}

void GeometryBuilder::grid(int columns) {
    const int count = static_cast<int>(geometry_.vertices.size() - patch_.firstVertex);
    for (int i = 0; i + columns + 1 < count; ++i) {
        // The last vertex of a row has no right-hand neighbour; joining it would reach into the
        // next row. With 4 columns and 12 vertices, 3 is skipped.
        if (i % columns == columns - 1) continue;
        triangle(i, i + 1, i + columns + 1);
        triangle(i, i + columns + 1, i + columns);
    }
}

void GeometryBuilder::endPatch(Vec3 alongU, Vec3 alongV) {
    const auto own = std::span(geometry_.vertices).subspan(patch_.firstVertex);
    if (own.empty()) return;

    patch_.low = patch_.high = own[0].uv;
    for (const Vertex& vertex : own) {
        patch_.low = glm::min(patch_.low, vertex.uv);
        patch_.high = glm::max(patch_.high, vertex.uv);
    }
    // A patch whose vertices share one u or v would otherwise divide by zero below.
    patch_.high = glm::max(patch_.high, patch_.low + 1e-5f);
    // Maps the patch's rectangle to 0..1: a u of 2 between -1 and 5 becomes 0.5.
    for (Vertex& vertex : own) vertex.fit = (vertex.uv - patch_.low) / (patch_.high - patch_.low);

    patch_.alongU = alongU;
    patch_.alongV = alongV;
    patch_.endVertex = static_cast<std::uint32_t>(geometry_.vertices.size());
    patch_.endIndex = static_cast<std::uint32_t>(geometry_.indices.size());
    geometry_.patches.push_back(patch_);
    patch_ = {.firstVertex = patch_.endVertex, .firstIndex = patch_.endIndex};
}

void GeometryBuilder::flat(std::span<const Vec2> corners, std::span<const int> triangles, Vec3 origin,
                           Vec3 alongU, Vec3 alongV, Vec3 normal) {
    // Seen from behind, u must run the other way, or pictures would be mirrored.
    const float side = glm::dot(glm::cross(alongV, alongU), normal) < 0 ? -1 : 1;
    for (Vec2 corner : corners) {
        // Only u changes sign; the position keeps the corner as given, so front and back faces
        // still line up.
        vertex(origin + alongU * corner.x + alongV * corner.y, normal, {corner.x * side, corner.y});
    }
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        triangle(triangles[i], triangles[i + 1], triangles[i + 2]);
    }
    endPatch(alongU * side, alongV);
}

void place(Geometry& geometry, const glm::mat3& turn, Vec3 offset) {
    // Starts inside out, so that the first vertex sets both ends. Without vertices it stays that
    // way.
    geometry.bounds = {Vec3(1e30f), Vec3(-1e30f)};
    for (Vertex& vertex : geometry.vertices) {
        vertex.position = turn * vertex.position + offset;
        // The same matrix serves normals only because `turn` is a pure rotation; a scale would
        // tilt them and change their length.
        vertex.normal = turn * vertex.normal;
        geometry.bounds = {glm::min(geometry.bounds.min, vertex.position),
                           glm::max(geometry.bounds.max, vertex.position)};
    }
    for (Patch& patch : geometry.patches) {
        patch.alongU = turn * patch.alongU;
        patch.alongV = turn * patch.alongV;
    }
}

}  // namespace engine
