#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/visual/Mesh.h"
#include "host/render/bake/Chart.h"
#include "host/render/gl/VertexArray.h"
#include "host/render/scene/Space.h"

namespace host {

/// A mesh as the renderer knows it. It stays when its mesh is hidden or gone.
struct Prop {
    static constexpr engine::Steps kLongAgo = -1'000'000;

    engine::Ref<const engine::Mesh> mesh;
    std::shared_ptr<const engine::Model> model;
    bool live = false;

    Mat4 pose{1};
    Mat4 inversePose{1};
    Bounds bounds;
    float scale = 1;  ///< The largest along any axis.
    bool mirrored = false;
    engine::Steps movedAt = kLongAgo;

    /// Where each patch lies in the baked light, and the lamps whose shadows are there, in order.
    std::vector<Chart> charts;
    std::vector<const void*> bakedLamps;
    /// Set when anything that goes into its vertices has changed.
    bool stale = true;

    const engine::Material& material() const { return *mesh->sharedMaterial(); }
    bool blocksLight() const;

private:
    friend class Stage;

    std::uint32_t moveCount_ = 0;
    std::uint32_t firstVertex_ = 0;
    Mat4 firstPose_{1};  ///< Patterns are lined up with the world here, and then move with the mesh.
    engine::Color tint_;
    bool grained_ = false;
    // What else it is drawn by, to tell when that changes.
    const engine::Material* material_ = nullptr;
    int layer_ = 0;
    bool castsShadow_ = true;
};

/// Keeps the vertices of all meshes in one buffer, in the world's space. Any set of them can then be
/// drawn in one call, and only a mesh that moves costs anything to keep up.
class Stage {
public:
    enum class Detail { Fine, Coarse };
    enum class Faces { Front, Back, Both };

    /// A stretch of the triangles that were listed.
    struct Range {
        std::size_t first = 0;
        std::size_t end = 0;

        std::size_t size() const { return end - first; }
    };

    /// Takes these as the live meshes.
    void update(std::span<const engine::Mesh* const> meshes, engine::Steps now);
    /// Forgets the props that are not live. References to all props end here.
    void dropHidden();
    /// Writes the vertices that are stale.
    void upload();

    std::deque<Prop>& props() { return props_; }
    std::span<Prop* const> live() const { return live_; }
    /// Changes whenever a live prop comes or goes, moves, or changes its tint, material, layer or shadow.
    std::uint64_t revision() const { return revision_; }
    /// Those of the live props, each once.
    std::span<const engine::Material* const> materials() const { return materials_; }

    // A pass lists its triangles, sends the list, and draws stretches of it.
    void beginList() { indices_.clear(); }
    /// Lists the faces that are turned toward `eye`, or away. Doing that here halves the vertex work.
    Range list(const Prop& prop, Detail detail, Vec3 eye, Faces faces);
    Range sendList();
    void draw(Range range) const;

private:
    /// That of the mesh, or a new one for a mesh that is new or has changed its shape.
    Prop& propOf(const engine::Mesh& mesh);
    /// Returns whether anything that the prop is drawn by has changed.
    bool follow(Prop& prop, engine::Steps now);
    void write(Prop& prop);

    std::deque<Prop> props_;
    std::unordered_map<const engine::Mesh*, Prop*> byMesh_;
    std::vector<Prop*> live_;
    std::vector<Prop*> lastLive_;  ///< Those of the last update, and then room for the next.
    std::uint64_t revision_ = 0;
    std::vector<const engine::Material*> materials_;

    std::uint32_t vertexCount_ = 0;
    std::uint32_t capacity_ = 0;
    std::vector<std::uint32_t> indices_;
    gl::Buffer vertexBuffer_;
    gl::Buffer indexBuffer_{GL_ELEMENT_ARRAY_BUFFER};
    gl::VertexArray layout_;
};

}  // namespace host
