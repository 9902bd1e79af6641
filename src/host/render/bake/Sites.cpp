/*
 * Finds the points in the world from which a chart's texels look out. It picks the mesh to work on
 * by how far the coarse one strays at the body's size, then lays each triangle of a patch over the
 * texel grid and lets each texel keep the nearest triangle. Texels that no triangle comes near are
 * dropped, so the list may be shorter than the chart. Sites point back at their body, which must
 * outlive them.
 */
#include "host/render/bake/Sites.h"

#include <algorithm>

#include "engine/visual/shapes/Outlines.h"

namespace host {

namespace {

/// Less than the half millimetre by which labels are lifted.
constexpr float kLift = 0.0003f;

/// The weights of the corners for the point of a triangle that is nearest to `point`.
Vec3 nearestWeights(const std::array<Vec2, 3>& corners, Vec2 point) {
    // Dividing by the signed area makes the weights of an inner point positive whichever way the
    // corners turn. For corners (0,0), (4,0), (0,4) and point (1,1) they are 0.5, 0.25, 0.25.
    const float area = engine::cross(corners[1] - corners[0], corners[2] - corners[0]);
    Vec3 weights;
    for (int i = 0; i < 3; ++i)
        weights[i] = engine::cross(corners[(i + 1) % 3] - point, corners[(i + 2) % 3] - point) / area;
    if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0 && area != 0) return weights;

    float least = 1e30f;
    for (int i = 0; i < 3; ++i) {
        const Vec2 edge = corners[(i + 1) % 3] - corners[i];
        // The tiny addend lets an edge of no length yield its corner instead of a division by
        // zero.
        const float along =
            std::clamp(glm::dot(point - corners[i], edge) / (glm::dot(edge, edge) + 1e-12f), 0.f, 1.f);
        const float distance = glm::distance(point, corners[i] + edge * along);
        if (distance >= least) continue;
        least = distance;
        weights = Vec3(0);
        weights[i] = 1 - along;
        weights[(i + 1) % 3] = along;
    }
    return weights;
}

}  // namespace

// Scales the model's error by the body's size: an error of 0.01 on a body twice the model's size
// counts as 0.02, so the coarse mesh will do; at four times it is 0.04 and the fine one is taken.
// Sites and rays must both choose here, or points would lie off the traced surface.
const engine::Geometry& tracedGeometry(const Bake::Body& body) {
    constexpr float kTolerance = 0.03f;
    const engine::Model& model = *body.model;
    const float scale = diagonal(body.bounds) / diagonal(model.fine.bounds);
    return model.coarseError * scale < kTolerance ? model.coarse : model.fine;
}

std::vector<Site> sitesOf(const Bake::Body& body, std::size_t patchIndex) {
    const Chart& chart = body.charts[patchIndex];
    // With one column, the clamp below would have its upper bound under its lower.
    if (chart.width < 2) return {};
    const engine::Geometry& geometry = tracedGeometry(body);
    const engine::Patch& patch = geometry.patches[patchIndex];
    const glm::mat3 turn = normalTurn(body.pose);
    const Vec2 last(chart.width - 1, chart.height - 1);

    constexpr float kFarthest = 1.5f;
    std::vector<Site> sites(chart.width * chart.height);
    // In texels. Starting at the limit makes the comparison below also turn away whatever lies too
    // far off.
    std::vector<float> distances(sites.size(), kFarthest);
    for (std::uint32_t first = patch.firstIndex; first < patch.endIndex; first += 3) {
        std::array<Vec2, 3> corners;
        glm::mat3 positions, normals;
        for (int i = 0; i < 3; ++i) {
            const engine::Vertex& vertex = geometry.vertices[geometry.indices[first + i]];
            corners[i] = chart.texelAt(vertex.uv, patch) - Vec2(chart.x, chart.y);
            positions[i] = body.pose * Vec4(vertex.position, 1);
            normals[i] = turn * vertex.normal;
        }
        const glm::ivec2 low =
            glm::max(glm::floor(glm::min(corners[0], glm::min(corners[1], corners[2]))), 0.f);
        const glm::ivec2 high =
            glm::min(glm::ceil(glm::max(corners[0], glm::max(corners[1], corners[2]))), last);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const int i = y * chart.width + x;
                // Already inside a triangle, so no other can come nearer.
                if (distances[i] < 1e-3f) continue;
                // The rim of a patch often touches another surface, so its texels look from a little within.
                const Vec2 point = glm::clamp(Vec2(x, y), Vec2(0.2f), last - 0.2f);
                const Vec3 weights = nearestWeights(corners, point);
                const float distance = glm::distance(
                    point, corners[0] * weights.x + corners[1] * weights.y + corners[2] * weights.z);
                const Vec3 normal = engine::normalised(normals * weights);
                // Without a normal there is neither a side to lift the point to nor a way to send
                // rays.
                if (distance >= distances[i] || normal == Vec3(0)) continue;
                distances[i] = distance;
                sites[i] = {positions * weights + normal * kLift, normal, chart.indexOf(x, y), body};
            }
        }
    }
    std::erase_if(sites, [](const Site& site) { return !site.body; });
    sites.shrink_to_fit();
    return sites;
}

}  // namespace host
