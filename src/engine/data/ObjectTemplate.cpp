#include "engine/data/ObjectTemplate.h"

#include "engine/data/SceneAssets.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/Values.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 4;

/// How many templates are being tried out, one inside the other; a prefab may name itself as one.
struct TemplateNesting {
    int depth = 0;
};

}  // namespace

std::unique_ptr<SceneObject> ObjectTemplate::build() const {
    if (!*this) throw Fault("an empty object template was copied");
    Objects objects = buildObjects(Node::list(source_->where(), {*source_}), *assets_);
    if (objects.size() != 1) source_->fail("a template is exactly one object");
    return std::move(objects.front());
}

void read(const Node& node, Reading& reading, ObjectTemplate& value) {
    value = {};
    if (node.isEmpty()) return;
    const Node object =
        node.isMap() ? node : Node::map(node.where(), {{Node::scalar(node.where(), "use"), node}});
    value.source_ = std::make_shared<Node>(object);
    value.assets_ = reading.assets().shared_from_this();

    // One copy is built now, so that a mistake shows at load rather than in the middle of play.
    int& depth = reading.assets().table<TemplateNesting>().depth;
    if (depth == kDeepestNesting) node.fail("templates are nested too deeply");
    ++depth;
    try {
        value.build();
    } catch (const DataError&) {
        --depth;
        throw;
    }
    --depth;
}

}  // namespace engine
