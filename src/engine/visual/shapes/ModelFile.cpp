/*
 * Reads a glTF file into one geometry and remembers it by name. The parsed file's node tree is
 * walked from the scene's roots, each triangle is moved into the engine's axes, and the triangles
 * are then sorted into up to six patches by the way they face. The helpers report damage by
 * throwing, and `readModelFile` turns that into a failure at the node that named the file.
 */
#include "engine/visual/shapes/ModelFile.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <map>

#include "engine/data/DataFolder.h"
#include "engine/data/SceneAssets.h"
#include "engine/data/Values.h"
#include "engine/visual/shapes/GeometryBuilder.h"

namespace engine {

namespace {

using Triangle = std::array<Vertex, 3>;

// Kept with the scene's assets, so that shapes naming the same file share one model.
struct ModelTable {
    std::map<std::string, std::shared_ptr<const Model>> models;
};

tinygltf::Model parse(const std::filesystem::path& path) {
    tinygltf::TinyGLTF parser;
    // Accepts images without decoding them, since materials are not used.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    // A model may not lead to any other file.
    const std::string own = path.string();
    // Answers that no file exists, so a buffer kept outside is not found. The model itself is
    // still opened, through `ReadWholeFile`.
    parser.SetFsCallbacks({[](const std::string&, void*) { return false; }, tinygltf::ExpandFilePath,
                           tinygltf::ReadWholeFile, nullptr, nullptr});
    tinygltf::Model file;
    std::string error, warning;
    const bool read = path.extension() == ".glb" ? parser.LoadBinaryFromFile(&file, &error, &warning, own)
                                                 : parser.LoadASCIIFromFile(&file, &error, &warning, own);
    if (!read) throw std::runtime_error(error.substr(0, error.find('\n')));
    return file;
}

/// Each element's bytes are copied into the start of a zeroed T.
template <class T>
std::vector<T> elements(const tinygltf::Model& file, int index) {
    // `at` also catches an index of -1, which turns into a huge number; the resulting
    // `std::out_of_range` gets its own message in `readModelFile`.
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
    const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType) *
                             tinygltf::GetNumComponentsInType(accessor.type);
    // Integers may be narrower than T, as with 16-bit indices read into 32 bits: the zeroed upper
    // bytes leave the value intact on a little-endian machine. Vectors must match exactly.
    const bool fits = std::is_integral_v<T> ? size <= sizeof(T) : size == sizeof(T);
    // A stride of 0 means that the elements are packed tightly.
    const std::size_t stride = std::max(size, view.byteStride);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // A count of 0 would wrap round in `count - 1`. Holding each number to the buffer's size first
    // keeps huge ones from overflowing the product. Four elements of 12 bytes, packed from 0, need
    // 36 + 12 = 48 bytes.
    if (!fits || accessor.count == 0 || std::max({start, stride, accessor.count}) > bytes.size() ||
        start + stride * (accessor.count - 1) + size > bytes.size()) {
        throw std::runtime_error("an accessor does not fit its data");
    }
    std::vector<T> values(accessor.count);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::memcpy(static_cast<void*>(&values[i]), &bytes[start + i * stride], size);
    }
    return values;
}

void addPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const Mat4& pose,
                  std::vector<Triangle>& triangles) {
    // The second argument only carries the element type. A missing attribute gives an empty list,
    // which the code below tests for.
    const auto attribute = [&]<class T>(const char* name, T) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<T>() : elements<T>(file, found->second);
    };
    const auto positions = attribute("POSITION", Vec3());
    const auto normals = attribute("NORMAL", Vec3());
    const auto uvs = attribute("TEXCOORD_0", Vec2());
    const auto indices = primitive.indices < 0 ? std::vector<std::uint32_t>()
                                               : elements<std::uint32_t>(file, primitive.indices);
    // The inverse transpose keeps normals upright on their surface under uneven scale: with x
    // doubled, (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
    const glm::mat3 normalPose = glm::transpose(glm::inverse(glm::mat3(pose)));

    // Without indices, each three positions in a row make a triangle. One or two left over at the
    // end are ignored.
    for (std::size_t first = 0; first + 3 <= (indices.empty() ? positions.size() : indices.size());
         first += 3) {
        const auto index = [&](int corner) {
            return indices.empty() ? first + corner : indices[first + corner];
        };
        // These three checked reads cover all corners, which is why the loop below may use plain
        // `positions[i]`.
        const Vec3 start = positions.at(index(0));
        const Vec3 face = glm::cross(positions.at(index(1)) - start, positions.at(index(2)) - start);
        Triangle& triangle = triangles.emplace_back();
        for (int corner = 0; corner < 3; ++corner) {
            const std::size_t i = index(corner);
            Vertex& vertex = triangle[corner];
            vertex.position = pose * Vec4(positions[i], 1);
            // Without normals, the triangle gets its flat face normal. One without area then has
            // no valid normal, and `assemble` leaves it out.
            vertex.normal = glm::normalize(normalPose * (normals.empty() ? face : normals.at(i)));
            // glTF counts v downward from the top of the picture, while `fit` counts upward: 0.25
            // becomes 0.75.
            if (!uvs.empty()) vertex.fit = {uvs.at(i).x, 1 - uvs.at(i).y};
            if (!std::isfinite(glm::length(vertex.position)))
                throw std::runtime_error("a number is not finite");
        }
    }
}

Mat4 poseOf(const tinygltf::Node& node) {
    // A full matrix takes the place of the separate parts. Both glTF and glm store it column by
    // column.
    if (node.matrix.size() == 16) return Mat4(glm::make_mat4(node.matrix.data()));
    const auto vector = [](const std::vector<double>& v, float fallback) {
        return v.size() == 3 ? Vec3(v[0], v[1], v[2]) : Vec3(fallback);
    };
    const std::vector<double>& q = node.rotation;
    // glTF stores x, y, z, w, but the constructor takes w first.
    const Quat rotation = q.size() == 4 ? Quat(glm::dquat(q[3], q[0], q[1], q[2])) : kNoRotation;
    return poseMatrix(vector(node.translation, 0), rotation, vector(node.scale, 1));
}

std::vector<Triangle> trianglesOf(const tinygltf::Model& file) {
    std::vector<Triangle> triangles;
    // Nodes still to visit, each with the pose of its parent. Entries are not removed, so their
    // number also exposes a loop.
    std::vector<std::pair<int, Mat4>> waiting;
    // The format is right-handed, with a model's front toward +Z; ours faces -Z.
    for (int root : file.scenes.at(std::max(file.defaultScene, 0)).nodes) {
        // Mirrors z, which reverses the winding; `GeometryBuilder::triangle` later restores it
        // from the normals.
        waiting.emplace_back(root, poseMatrix(Vec3(0), kNoRotation, {1, 1, -1}));
    }
    // Goes by index because the body appends to the list, which may move its elements.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        // In a tree each node is reached at most once, so with 3 nodes a fourth entry proves a
        // cycle or a shared child. Without this check a cycle would never end.
        if (i >= file.nodes.size()) throw std::runtime_error("its nodes are not a tree");
        const tinygltf::Node& node = file.nodes.at(waiting[i].first);
        const Mat4 pose = waiting[i].second * poseOf(node);
        for (int child : node.children) waiting.emplace_back(child, pose);
        // A node without a mesh has done its part once its children are queued.
        if (node.mesh < 0) continue;
        for (const tinygltf::Primitive& primitive : file.meshes.at(node.mesh).primitives) {
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES) addPrimitive(file, primitive, pose, triangles);
        }
    }
    return triangles;
}

/// Makes a patch of the triangles that face each way along the axes.
Geometry assemble(const std::vector<Triangle>& triangles) {
    GeometryBuilder builder;
    std::vector<Vec2> fits;
    std::vector<bool> taken(triangles.size());
    for (Vec3 out : {-kForward, kForward, kRight, -kRight, kUp, -kUp}) {
        const Vec3 up = out.y == 0 ? kUp : kForward;
        const Vec3 right = glm::cross(out, up);
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            const Vec3 facing = triangles[i][0].normal + triangles[i][1].normal + triangles[i][2].normal;
            const float most = std::max({std::abs(facing.x), std::abs(facing.y), std::abs(facing.z)});
            // The largest component must point along `out`: (0.2, -2.5, 1) goes to `-kUp`. A tie
            // such as (1, 1, 0) fits two ways, and `taken` leaves it to the earlier one. Written
            // with `!` so that normals that are not numbers fail too.
            if (taken[i] || !(glm::dot(facing, out) >= most)) continue;
            taken[i] = true;
            int last = 0;
            for (const Vertex& v : triangles[i]) {
                last = builder.vertex(v.position, v.normal,
                                      {glm::dot(v.position, right), glm::dot(v.position, up)});
                // Kept aside in the order of the vertices, because `endPatch` overwrites `fit`.
                fits.push_back(v.fit);
            }
            // May drop the triangle, but its vertices stay, so `fits` keeps matching by index.
            builder.triangle(last - 2, last - 1, last);
        }
        builder.endPatch(right, up);
    }
    Geometry geometry = builder.finish();
    if (geometry.indices.empty()) throw std::runtime_error("it has no triangles");
    for (std::size_t i = 0; i < fits.size(); ++i) geometry.vertices[i].fit = fits[i];
    return geometry;
}

}  // namespace

std::shared_ptr<const Model> readModelFile(const Node& name, Reading& reading) {
    // A reference into the map, so the assignment below fills the table. If reading throws, the
    // entry stays null and the next request tries again.
    std::shared_ptr<const Model>& model = reading.assets().table<ModelTable>().models[name.text()];
    if (model) return model;

    const std::string file = "models/" + name.text();
    const std::filesystem::path path = reading.data().locate(file, name);
    try {
        // Sets only the fine geometry; `makeUpright` uses that for both details.
        model = std::make_shared<Model>(Model{assemble(trianglesOf(parse(path)))});
    } catch (const std::out_of_range&) {
        name.fail(file + " is damaged: an index leads nowhere");
    } catch (const std::exception& problem) {
        name.fail(file + " is damaged: " + problem.what());
    }
    return model;
}

}  // namespace engine
