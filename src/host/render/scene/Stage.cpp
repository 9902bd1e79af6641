/*
 * Keeps every prop's vertices, already in world space, in one GL buffer and builds on the CPU the
 * index lists that passes draw from it. update() pairs the given meshes with props, and follow()
 * marks as stale those whose vertices no longer fit. upload() then writes only the stale live
 * ones, so it has to run after update() or dropHidden() and before drawing. Each prop owns one
 * slot, fine vertices first and coarse ones after, which stays put until dropHidden() packs the
 * slots anew.
 */
#include "host/render/scene/Stage.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/visual/Scatter.h"
#include "host/render/gl/Draw.h"
#include "host/render/scene/Tone.h"

namespace host {

using engine::Geometry;

namespace {

// Locations and component counts are repeated in upload() and in the surface vertex shader, so a
// change here has to be made in all three.
struct StageVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 uvs;  ///< For the pattern, in metres; then in the baked light.
    Vec3 tint;
    Vec2 fit;
};

// The size of a prop's slot. follow() and dropHidden() hand out slots by it, and write() must not
// fill more.
std::uint32_t vertexCountOf(const engine::Model& model) {
    return static_cast<std::uint32_t>(model.fine.vertices.size() + model.coarse.vertices.size());
}

/// From a patch's `uv` to the metres of a pattern.
struct PatternMapping {
    Vec2 stretch, shift;
    bool swapped = false;

    Vec2 operator()(Vec2 uv) const {
        const Vec2 metres = uv * stretch + shift;
        return swapped ? Vec2(metres.y, metres.x) : metres;
    }
};

// Lengths of the posed axes give metres per unit of `uv`, and the projected origin makes patterns
// run on between neighbours that face the same way. With `alongU` 2 m long and the origin 3 m
// along it, a `uv.x` of 0.5 lands at 0.5 * 2 + 3 = 4 m.
PatternMapping mappingOf(const engine::Patch& patch, const Mat4& pose, bool grained, bool crossGrain) {
    const Vec3 u = glm::mat3(pose) * patch.alongU, v = glm::mat3(pose) * patch.alongV, origin = pose[3];
    PatternMapping mapping{
        {glm::length(u), glm::length(v)},
        {glm::dot(origin, engine::normalised(u)), glm::dot(origin, engine::normalised(v))}};
    if (grained) {
        // Each part is cut from another place in the timber.
        const glm::ivec3 place(origin * 997.f);
        mapping.shift =
            Vec2(engine::scatter(place.x, place.y, place.z), engine::scatter(place.z, place.x, place.y));
        // Puts the pattern's second coordinate along the longer side, or the shorter one with
        // `crossGrain`. A patch of 2 by 0.1 m is swapped, since 2 > 0.101. The one percent keeps a
        // nearly square patch from flipping through rounding.
        const Vec2 size = (patch.high - patch.low) * mapping.stretch;
        mapping.swapped = (size.x > size.y * 1.01f) != crossGrain;
    }
    return mapping;
}

}  // namespace

bool Prop::blocksLight() const {
    const engine::Material& look = material();
    return mesh->castsShadow && !look.isTransparent() && !look.emits() && !look.unlit;
}

void Stage::update(std::span<const engine::Mesh* const> meshes, engine::Steps now) {
    for (Prop* prop : live_) prop->live = false;
    std::swap(live_, lastLive_);
    live_.clear();
    bool changed = false;
    for (const engine::Mesh* mesh : meshes) {
        // The meshes mostly come in the order that they came in last time, which spares looking them up.
        const std::size_t place = live_.size();
        // `place` counts accepted meshes, so one skipped for being empty does not put the later
        // ones out of step.
        Prop* prop =
            place < lastLive_.size() && lastLive_[place]->mesh.get() == mesh ? lastLive_[place] : nullptr;
        if (!prop || prop->model != mesh->model()) {
            if (mesh->geometry().vertices.empty()) continue;
            prop = &propOf(*mesh);
            changed = true;
        }
        changed |= follow(*prop, now);
        prop->live = true;
        live_.push_back(prop);
    }
    // A mesh lost from the end changes no prop, and only the sizes tell: after A, B, C, the list
    // A, B matches twice, but 2 is not 3. One lost from the middle shifts the rest, which then go
    // through propOf() and set `changed`.
    if (!changed && live_.size() == lastLive_.size()) return;

    ++revision_;
    materials_.clear();
    for (const Prop* prop : live_) materials_.push_back(prop->material_);
    std::ranges::sort(materials_);
    materials_.erase(std::ranges::unique(materials_).begin(), materials_.end());
}

// Adding to the end of a deque leaves references to its elements valid, so the pointers in
// `byMesh_` and `live_` survive this. A new prop still has no model, by which follow() knows it as
// new.
Prop& Stage::propOf(const engine::Mesh& mesh) {
    Prop*& prop = byMesh_[&mesh];
    // A mesh that has changed its shape is another prop, and its old one is hidden.
    if (!prop || !prop->mesh || prop->model != mesh.model()) {
        prop = &props_.emplace_back();
        prop->mesh = &mesh;
    }
    return *prop;
}

bool Stage::follow(Prop& prop, engine::Steps now) {
    const engine::Mesh& mesh = *prop.mesh;
    const engine::SceneObject& object = mesh.object();
    const bool isNew = !prop.model;
    if (isNew) {
        prop.model = mesh.model();
        prop.firstVertex_ = vertexCount_;
        vertexCount_ += vertexCountOf(*prop.model);
    }

    // The move count is compared first, which spares fetching and comparing the matrix of an
    // object that stood still. `scale` is still that of the previous pose when it is tested below,
    // so the pattern is laid out by the first pose after a size of nothing.
    if (isNew || (object.moveCount() != prop.moveCount_ && object.matrix() != prop.pose)) {
        // What grows from nothing has had no size to lay its pattern out by.
        if (isNew || prop.scale < 1e-6f) prop.firstPose_ = object.matrix();
        prop.pose = object.matrix();
        prop.inversePose = glm::inverse(prop.pose);
        prop.bounds = transformed(prop.model->fine.bounds, prop.pose);
        prop.scale =
            std::max({glm::length(prop.pose[0]), glm::length(prop.pose[1]), glm::length(prop.pose[2])});
        prop.mirrored = glm::determinant(prop.pose) < 0;
        prop.movedAt = isNew ? Prop::kLongAgo : now;
        prop.stale = true;
    }
    prop.moveCount_ = object.moveCount();

    const bool grained = mesh.sharedMaterial()->pattern.hasGrain();
    // Tint and grain are written into the vertices, so they make the prop stale. Material, layer
    // and shadow are not, and only count toward the returned change.
    prop.stale |= prop.tint_ != mesh.tint || prop.grained_ != grained;
    prop.tint_ = mesh.tint;
    prop.grained_ = grained;

    const bool changed = prop.stale || prop.material_ != mesh.sharedMaterial().get() ||
                         prop.layer_ != object.layer || prop.castsShadow_ != mesh.castsShadow;
    prop.material_ = mesh.sharedMaterial().get();
    prop.layer_ = object.layer;
    prop.castsShadow_ = mesh.castsShadow;
    return changed;
}

// Erasing from the deque may move the props that stay, so every list of pointers is rebuilt. A
// capacity of 0 makes the next upload() allocate again and rewrite all vertices, which the new
// slots require.
void Stage::dropHidden() {
    std::erase_if(props_, [](const Prop& prop) { return !prop.live; });
    byMesh_.clear();
    live_.clear();
    lastLive_.clear();
    vertexCount_ = capacity_ = 0;
    for (Prop& prop : props_) {
        byMesh_[prop.mesh.get()] = &prop;
        live_.push_back(&prop);
        prop.firstVertex_ = vertexCount_;
        vertexCount_ += vertexCountOf(*prop.model);
    }
}

void Stage::upload() {
    vertexBuffer_.bind();
    if (vertexCount_ > capacity_) {
        // A quarter is kept spare so that a few new props do not reallocate: 1000 vertices reserve
        // 1250, and only the 1251st calls for more. Allocating discards the old contents, hence
        // all props turn stale, hidden ones too, which are written once they are live again.
        capacity_ = vertexCount_ + vertexCount_ / 4;
        glBufferData(GL_ARRAY_BUFFER, capacity_ * sizeof(StageVertex), nullptr, GL_DYNAMIC_DRAW);
        layout_.attach(vertexBuffer_, sizeof(StageVertex),
                       {{0, 3, offsetof(StageVertex, position)},
                        {1, 3, offsetof(StageVertex, normal)},
                        {2, 4, offsetof(StageVertex, uvs)},
                        {3, 3, offsetof(StageVertex, tint)},
                        {4, 2, offsetof(StageVertex, fit)}});
        for (Prop& prop : props_) prop.stale = true;
    }
    for (Prop* prop : live_) {
        if (prop->stale) write(*prop);
    }
}

// Expects the vertex buffer to be bound, as upload() leaves it. Vertices are appended patch by
// patch, so the patches must cover a geometry's vertices in order and without gaps, or the indices
// in list() would point at the wrong ones.
void Stage::write(Prop& prop) {
    const engine::Model& model = *prop.model;
    const glm::mat3 turn = normalTurn(prop.pose);
    const Vec3 tint = toLinear(prop.tint_);

    std::vector<StageVertex> vertices;
    vertices.reserve(vertexCountOf(model));
    for (const Geometry* geometry : {&model.fine, &model.coarse}) {
        for (std::size_t i = 0; i < geometry->patches.size(); ++i) {
            const engine::Patch& patch = geometry->patches[i];
            // The coarse geometry borrows the mapping of the fine patch with the same number, so
            // the pattern stays in place when the detail changes. Both must therefore have their
            // patches in the same order.
            const PatternMapping mapping =
                mappingOf(model.fine.patches[i], prop.firstPose_, prop.grained_, prop.mesh->crossGrain);
            const Chart chart = prop.charts.empty() ? Chart{} : prop.charts[i];
            for (std::uint32_t v = patch.firstVertex; v < patch.endVertex; ++v) {
                const engine::Vertex& vertex = geometry->vertices[v];
                const Vec2 baked = (chart.texelAt(vertex.uv, patch) + 0.5f) / static_cast<float>(kAtlasSize);
                vertices.push_back({prop.pose * Vec4(vertex.position, 1),
                                    engine::normalised(turn * vertex.normal), Vec4(mapping(vertex.uv), baked),
                                    tint, vertex.fit});
            }
        }
    }
    glBufferSubData(GL_ARRAY_BUFFER, prop.firstVertex_ * sizeof(StageVertex),
                    static_cast<GLsizeiptr>(vertices.size() * sizeof(StageVertex)), vertices.data());
    prop.stale = false;
}

Stage::Range Stage::list(const Prop& prop, Detail detail, Vec3 eye, Faces faces) {
    const engine::Model& model = *prop.model;
    const Geometry& geometry = detail == Detail::Fine ? model.fine : model.coarse;
    const auto base = static_cast<std::uint32_t>(prop.firstVertex_ +
                                                 (detail == Detail::Fine ? 0 : model.fine.vertices.size()));
    // Taking the eye into the mesh's space once is cheaper than taking every corner out of it. The
    // inverse of a flattened pose can hold NaN, for which the comparison below is false, so the
    // face is kept.
    const Vec3 localEye = prop.inversePose * Vec4(eye, 1);
    const float side = faces == Faces::Front ? 1 : faces == Faces::Back ? -1 : 0;

    const std::size_t first = indices_.size();
    // Makes room for every triangle, writes through a bare pointer, and trims what was culled at
    // the end.
    indices_.resize(first + geometry.indices.size());
    std::uint32_t* out = indices_.data() + first;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const std::uint32_t a = geometry.indices[i], b = geometry.indices[i + 1], c = geometry.indices[i + 2];
        const Vec3 corner = geometry.vertices[a].position;
        // For corners (0,0,0), (1,0,0), (0,1,0) the normal is (0,0,1). An eye at z = 5 gives 5,
        // which Front keeps and Back, as -5, drops; with Both the product is 0 and nothing is
        // dropped. A mirrored pose reverses the winding in the world, so two corners are exchanged
        // to restore it.
        const Vec3 normal =
            glm::cross(geometry.vertices[b].position - corner, geometry.vertices[c].position - corner);
        // Written this way round, a mesh flattened to no thickness keeps all its faces.
        if (glm::dot(normal, localEye - corner) * side < 0) continue;
        *out++ = base + a;
        *out++ = base + (prop.mirrored ? c : b);
        *out++ = base + (prop.mirrored ? b : c);
    }
    indices_.resize(out - indices_.data());
    return {first, indices_.size()};
}

// The index buffer's binding belongs to the vertex array, so the layout is bound before filling.
// Ranges from list() are offsets into what is sent here and hold until the next list is sent.
Stage::Range Stage::sendList() {
    layout_.bind();
    indexBuffer_.fill(indices_, GL_STREAM_DRAW);
    return {0, indices_.size()};
}

void Stage::draw(Range range) const {
    if (range.first == range.end) return;
    layout_.bind();
    gl::drawIndexedTriangles(static_cast<GLsizei>(range.size()), range.first);
}

}  // namespace host
