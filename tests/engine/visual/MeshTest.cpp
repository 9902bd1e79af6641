/*
 * Builds meshes from short scene texts and looks at the geometry, the materials and the errors
 * that come of them. Solid shapes are measured by the volume their triangles enclose, and a small
 * model file is written by triangleFile and handed to the world as an in-memory file. The later
 * tests follow ownership: which meshes share a material or a model, and when a model is let go.
 */
#include "engine/visual/Mesh.h"

#include <gmock/gmock.h>

#include "engine/visual/shapes/Shape.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using tests::TestWorld;

// The text goes inside the braces of the Mesh, so a case can list several keys parted by commas.
std::string sceneWith(const std::string& mesh) { return "- {name: it, Mesh: {" + mesh + "}}"; }

// A hole, an inside-out face or a missing cap all change the volume that the triangles enclose.
TEST(Mesh, ShapesAreClosedAndFaceOutward) {
    // The volumes come from the usual formulas. The slab with holes is 6 * 2 - 1 - 1 - 0.785 =
    // 9.22. The tube's path is 4 + 4, less 2 for the rounded corner, plus a quarter circle of
    // 1.57, and 7.57 * 0.283 = 2.14.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3], bevel: 0.02", 6},
        {"box: 2, round: 0.2", 7.8f},
        {"cylinder: [1, 2], axis: x", 2 * kPi},
        {"cylinder: [1, 2], arc: 180, axis: z", kPi},
        {"cylinder: [1, 1], sides: 6", 2.598f},
        {"cone: [1, 0, 3]", kPi},
        {"lathe: [[0, 1], [1, 1], [1, 0], [0, 0]]", kPi},
        {"sphere: [1, 2, 0.5]", 4 * kPi / 3},
        {"torus: [2, 0.5], arc: 90", kPi * kPi / 4},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1, axis: y", 3},
        {"extrude: {rect: [6, 2]}, holes: [{rect: 1, at: [-2, 0]}, {rect: 1}, {circle: 0.5, at: [2, 0]}], "
         "depth: 1",
         9.22f},
        {"tube: [[0, 0, 0], [0, 4, 0], [4, 4, 0]], round: 1, radius: 0.3", 2.14f},
    };
    for (const auto& [shape, volume] : cases) {
        SCOPED_TRACE(shape);
        // The offset moves the shape away from the origin. A closed surface keeps its volume
        // there, while a missing face would change the sum by an amount that depends on the place.
        const TestWorld world(sceneWith(std::string(shape) + ", offset: [3, 2, 1]"));
        const Model& model = *world.get<Mesh>("it").model();
        EXPECT_EQ(model.fine.patches.size(), model.coarse.patches.size());

        float enclosed = 0;
        for (std::size_t i = 0; i < model.fine.indices.size(); i += 3) {
            const auto corner = [&](int n) {
                return model.fine.vertices[model.fine.indices[i + n]].position;
            };
            // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of
            // the triple product. Faces turned toward the origin count against those turned away,
            // which leaves the inside. Reversed corners would turn the sign.
            enclosed += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        // Flat facets only come near a curved surface, so the tolerance is a share of the volume,
        // and a wider one for the torus.
        EXPECT_NEAR(enclosed, volume,
                    volume * (std::string_view(shape).starts_with("torus") ? 0.08f : 0.03f));
        for (const Vertex& vertex : model.fine.vertices) ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3f);
    }
}

/// One triangle: (0, 0, 0), (1, 0, 0), (0, 1, 0), moved 2 toward the model's front.
std::string triangleFile(int vertexCount) {
    // The buffer's 36 bytes hold three corners of three 4-byte floats. A count of 3 fits, while 6
    // asks for 72 bytes and so makes a damaged file.
    return R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0, "translation": [0, 0, 2]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}],
        "buffers": [{"byteLength": 36, "uri":
            "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": )" +
           std::to_string(vertexCount) + "}]}";
}

TEST(Mesh, AModelFileFacesTheOverview) {
    const TestWorld world(sceneWith("model: sail.gltf"), {{"models/sail.gltf", triangleFile(3)}});
    const Geometry& geometry = world.get<Mesh>("it").geometry();
    // Loading turns the file's z of 2 into -2 and leaves x and y as they were. A mirrored x would
    // have put the greatest x at 0.
    EXPECT_EQ(geometry.bounds.max, Vec3(1, 1, -2));
    // The file lists positions alone, so this normal has to be worked out from the triangle on
    // loading.
    EXPECT_EQ(geometry.vertices[0].normal, -kForward);
}

TEST(Mesh, BadDataFailsAtLoad) {
    // Each message is a fragment that must occur in the error, enough to tell which rule was
    // broken. The three points of the extrude lie on one line, so their outline has no area.
    const std::pair<const char*, const char*> cases[] = {
        {"tint: [1, 0, 0]", "no shape"},
        {"box: 1, sphere: 1", "one shape"},
        {"box: [1, 0, 1]", "above zero"},
        {"box: 1, depth: 2", "does not apply"},
        {"sphere: 1, sides: 100000", "sides must be"},
        {"extrude: [[0, 0], [1, 1], [2, 2]]", "encloses nothing"},
        {"tube: [[1, 1, 1], [1, 1, 1]]", "all the same"},
        {"box: 1, material: cheese", "unknown material 'cheese'"},
        {"box: 1, material: hen", "its own base"},
        {"box: 1, material: {picture: torn}", "art/torn.png is not a PNG"},
        {"model: short.gltf", "models/short.gltf is damaged"},
    };
    // The two materials name each other as base, a circle that loading must notice rather than
    // follow for ever.
    const TestWorld::Files files{{"materials/farm.yaml", "{hen: {base: egg}, egg: {base: hen}}"},
                                 {"art/torn.png", "torn"},
                                 {"models/short.gltf", triangleFile(6)}};
    for (const auto& [mesh, problem] : cases) {
        const std::string scene = sceneWith(mesh);
        // The world is built and stepped inside the lambda, so an error from either counts.
        EXPECT_THAT([&] { TestWorld(scene, files).step(); }, ThrowsMessage<DataError>(HasSubstr(problem)))
            << mesh;
    }
}

TEST(Mesh, OwnMaterialIsACopyAndTheSharedOneIsShared) {
    const TestWorld world(R"(
- {name: a, Mesh: {box: 1, material: ghost}}
- {name: b, Mesh: {box: 1, material: ghost}}
- {name: c, Mesh: {box: 1, material: ghost}}
)",
                          {{"materials/attic.yaml", "ghost: {}"}});
    // The copy must be made before the shared material changes: it keeps the alpha of 1 that it
    // was copied with, while c, still on the shared one, follows b down to 0.25.
    world.get<Mesh>("a").ownMaterial().color = kRed;
    world.get<Mesh>("b").sharedMaterial()->setNumber("_Transparency", 0.25f);
    EXPECT_EQ(world.get<Mesh>("a").sharedMaterial()->alpha(), 1);
    EXPECT_EQ(world.get<Mesh>("c").sharedMaterial()->alpha(), 0.25f);
    EXPECT_EQ(world.get<Mesh>("c").sharedMaterial()->color, kWhite);
}

TEST(Mesh, AnIdleMeshLetsGoOfItsShapeAndFindsTheSameAgainWhileAnotherHoldsIt) {
    const TestWorld world(R"(
- {name: held, Mesh: {box: 1}}
- {name: alone, Mesh: {box: 2}}
- {name: read, Mesh: {model: sail.gltf}}
)",
                          {{"models/sail.gltf", triangleFile(3)}});
    // A strong pointer keeps the first model alive from outside, while the weak ones let the test
    // see whether anything else still holds theirs.
    const std::shared_ptr<const Model> held = world.get<Mesh>("held").model();
    const std::weak_ptr<const Model> alone = world.get<Mesh>("alone").model();
    const std::weak_ptr<const Model> read = world.get<Mesh>("read").model();
    for (const bool active : {false, true}) {
        for (const char* name : {"held", "alone", "read"}) world.object(name).setActive(active);
        // It stays expired in the second round too, since switching a mesh on does not build its
        // model until somebody asks for it.
        EXPECT_TRUE(alone.expired());
    }
    EXPECT_EQ(world.get<Mesh>("held").model(), held);
    // Made anew from its file, it would be another model, and its light traced again.
    EXPECT_EQ(world.get<Mesh>("read").model(), read.lock());
}

// Rooms come and go, each with shapes of its own; those still held stay shared through it all.
TEST(Mesh, EqualShapesShareAModelWhileOthersComeAndGo) {
    Shape box;
    box.kind = Shape::Kind::Box;
    const std::shared_ptr<const Model> held = box.model();
    for (int room = 0; room < 2000; ++room) {
        Shape passing = box;
        // Sizes run from 2 to 3.999 in steps of 0.001, so no two rounds ask for the same shape,
        // and each model is released before the next is made.
        passing.size = Vec3(2 + room * 0.001f);
        EXPECT_NE(passing.model(), held);
    }
    // A copy of the shape finds the held model, so shapes are matched by their values and not by
    // their address.
    EXPECT_EQ(Shape(box).model(), held);
}

}  // namespace
}  // namespace engine
