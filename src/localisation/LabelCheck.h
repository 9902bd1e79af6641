#pragma once

namespace engine {
class Node;
class Reading;
}  // namespace engine

namespace Ostrevel {

/// Reads a label id from scene data. Where the content has a `labels` folder, the id must be in it, and
/// every label there must have an id of its own and all three texts.
int readLabelId(const engine::Node& node, engine::Reading& reading);

}  // namespace Ostrevel
