#include "host/render/bake/Tracer.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr int kFixed = 1, kLoose = 2;
constexpr int kRaysPerTexel = 16;
constexpr int kSets = 9;
constexpr int kLampRays = 16;
constexpr float kFarthest = 30;
/// Nothing farther than this keeps the ambient light out.
constexpr float kShadingReach = 1.1f;
/// A wall beside a lamp is so bright that the few rays to hit it would leave blotches.
constexpr float kBrightestGlow = 1.2f;
/// Makes up for the later bounces, which are not traced.
constexpr float kLaterBounces = 1.35f;

/// Point `i` of so many, spread evenly over a disc like the seeds of a sunflower.
Vec2 onDisc(int i, int count) {
    const float angle = 2.399963f * i;
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt((i + 0.5f) / count);
}

/// Any axes whose third is `way`.
glm::mat3 axesAround(Vec3 way) {
    const Vec3 side = glm::normalize(glm::cross(way, std::abs(way.y) < 0.9f ? engine::kUp : engine::kRight));
    return {side, glm::cross(way, side), way};
}

int groupsSeenBy(const Site& site) { return site.body->loose ? kFixed | kLoose : kFixed; }

}  // namespace

Tracer::Tracer(const Bake& bake, Lightmap& lightmap)
    : bake_(bake), lightmap_(lightmap), tree_(collectTriangles()) {
    for (int set = 0; set < kSets; ++set) {
        for (int ray = 0; ray < kRaysPerTexel; ++ray) {
            // Each set takes one point from every ring of nine, and the shift keeps it from forming an arm.
            const Vec2 point = onDisc(ray * kSets + (set + ray * 4) % kSets, kSets * kRaysPerTexel);
            directions_.emplace_back(point, std::sqrt(1 - glm::dot(point, point)));
        }
    }
}

std::vector<TriangleTree::Triangle> Tracer::collectTriangles() {
    // Counted first: growing would hold the old and the new arrays at once, both large.
    std::size_t count = 0;
    for (const Bake::Body& body : bake_.bodies) {
        if (body.blocksLight) count += tracedGeometry(body).indices.size() / 3;
    }
    std::vector<TriangleTree::Triangle> triangles;
    triangles.reserve(count);
    texelsOfCorners_.reserve(count);
    for (const Bake::Body& body : bake_.bodies) {
        if (!body.blocksLight) continue;
        const engine::Geometry& geometry = tracedGeometry(body);
        const bool mirrored =
            glm::dot(glm::cross(Vec3(body.pose[0]), Vec3(body.pose[1])), Vec3(body.pose[2])) < 0;
        for (std::size_t p = 0; p < geometry.patches.size(); ++p) {
            const engine::Patch& patch = geometry.patches[p];
            for (std::uint32_t first = patch.firstIndex; first < patch.endIndex; first += 3) {
                TriangleTree::Triangle& triangle = triangles.emplace_back();
                std::array<Vec2, 3>& texels = texelsOfCorners_.emplace_back();
                triangle.groups = body.loose ? kLoose : kFixed;
                for (int i = 0; i < 3; ++i) {
                    const engine::Vertex& vertex =
                        geometry.vertices[geometry.indices[first + (mirrored ? 2 - i : i)]];
                    triangle.corners[i] = body.pose * Vec4(vertex.position, 1);
                    texels[i] = body.charts[p].texelAt(vertex.uv, patch) + 0.5f;
                }
            }
        }
    }
    return triangles;
}

bool Tracer::isBuried(const Site& site) const {
    const glm::mat3 axes = axesAround(site.normal());
    int inside = 0, outside = 0;
    for (const Vec3& way :
         {Vec3(0.5f, 0.1f, 0.86f), Vec3(-0.33f, 0.39f, 0.86f), Vec3(-0.2f, -0.47f, 0.86f)}) {
        const auto hit = tree_.nearest({site.position, axes * way, 2, groupsSeenBy(site)});
        if (++(hit && hit->fromBehind ? inside : outside) == 2) break;
    }
    return inside == 2;
}

float Tracer::shareSeen(const Site& site, const Lamp& lamp) const {
    static const auto points = [] {
        // The first three lie far apart on the rim: when they agree, the rest would too.
        std::array<Vec2, kLampRays> disc;
        for (int i = 0; i < kLampRays; ++i) disc[i] = onDisc(kLampRays - 1 - i, kLampRays);
        return disc;
    }();

    const Vec3 toLamp = lamp.position - site.position;
    const float distance = glm::length(toLamp);
    if (distance <= lamp.radius * 1.01f + 1e-4f) return 1;
    const glm::mat3 axes = axesAround(toLamp / distance);
    const Vec3 normal = site.normal();
    int seen = 0;
    for (int i = 0; i < kLampRays; ++i) {
        if (i == 3 && seen % 3 == 0) return seen / 3.f;
        Vec3 way = axes * Vec3(points[i] * lamp.radius, distance);
        // A lamp on a wall reaches into it; that part is taken to lie just in front.
        const float height = glm::dot(way, normal),
                    least = std::max(0.3f * glm::dot(toLamp, normal), 0.02f * distance);
        if (height < least) way += normal * (least - height);
        seen +=
            !tree_.blocked({site.position, glm::normalize(way), distance - lamp.radius, groupsSeenBy(site)});
    }
    return static_cast<float>(seen) / kLampRays;
}

void Tracer::traceLamps(const Site& site) const {
    Lightmap::Texel& texel = lightmap_.texels[site.texel];
    texel = {.buried = isBuried(site)};
    if (texel.buried) return;

    texel.lampsSeen.fill(255);
    Vec3 light(0);
    for (std::size_t slot = 0; slot < site.body->lamps.size(); ++slot) {
        const Lamp& lamp = bake_.lamps[site.body->lamps[slot]];
        const float facing = glm::dot(site.normal(), engine::normalised(lamp.position - site.position));
        const float strength = lamp.strengthAt(site.position);
        float seen = 1;
        // Relief and bevels catch a lamp from a little behind the surface.
        if (lamp.shadows && strength > 0) seen = facing < -0.35f ? 0 : shareSeen(site, lamp);
        texel.lampsSeen[slot] = static_cast<std::uint8_t>(seen * 255);
        light += lamp.color * (strength * seen * std::max(facing, 0.f));
    }
    const Vec3 glow = light * site.body->albedo;
    texel.glow = glow / std::max(1.f, std::max({glow.r, glow.g, glow.b}) / kBrightestGlow);
}

void Tracer::traceSurroundings(const Site& site) const {
    Lightmap::Texel& texel = lightmap_.texels[site.texel];
    if (texel.buried) return;

    const glm::mat3 axes = axesAround(site.normal());
    const int set = site.texel % kAtlasSize % 3 + site.texel / kAtlasSize % 3 * 3;
    Vec3 bounce(0);
    float shade = 0;
    for (int ray = 0; ray < kRaysPerTexel; ++ray) {
        const auto hit = tree_.nearest(
            {site.position, axes * directions_[set * kRaysPerTexel + ray], kFarthest, groupsSeenBy(site)});
        if (!hit) continue;
        const float share = std::min(hit->distance / kShadingReach, 1.f);
        shade += 1 - share * std::sqrt(share);
        if (hit->fromBehind) continue;
        const auto& [a, b, c] = texelsOfCorners_[hit->triangle];
        const glm::ivec2 struck(a + (b - a) * hit->weights.x + (c - a) * hit->weights.y);
        bounce += lightmap_.texels[struck.y * kAtlasSize + struck.x].glow.light();
    }
    texel.bounce = bounce * (kLaterBounces / kRaysPerTexel);
    texel.openness = static_cast<std::uint8_t>(255 * (1 - 0.92f * shade / kRaysPerTexel));
}

}  // namespace host
