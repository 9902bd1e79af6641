#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;
class Reading;
class World;

/// Something that scene data asks to be done: a call of a component's method, or showing or hiding an
/// object. Its target, method and argument are checked when it is read.
struct BoundCall {
    std::function<void(World&)> perform;
    /// The method, and after a space any argument as it was written.
    std::string text;
};

/// Passes over the key "time", which belongs to the events of a clip.
BoundCall readCall(const Node& node, Reading& reading);
/// One call, or a list of them.
void read(const Node& node, Reading& reading, std::vector<BoundCall>& calls);

}  // namespace engine
