#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/Node.h"
#include "engine/data/Sums.h"

namespace engine {

/// The `$names` in force at one place in a scene file.
class Scope {
public:
    /// `outer` must outlive it. A prefab's scope has none: it sees only its parameters.
    explicit Scope(Dice dice, const Scope* outer = nullptr) : dice_(dice), outer_(outer) {}

    Dice dice() const { return dice_; }
    void define(std::string name, Node value) { values_.emplace_back(std::move(name), std::move(value)); }

    /// The node with its names replaced, its sums worked out and its picks made.
    Node evaluate(const Node& node);

private:
    // Each gives nothing when the node stands as it is, which spares copying the constant parts.
    std::optional<Node> rewrite(const Node& node);
    std::optional<Node> rewriteScalar(const Node& node);
    std::optional<Node> rewriteList(const Node& node);
    std::optional<Node> rewriteMap(const Node& node);

    std::string interpolate(std::string_view text, const Node& at);
    std::string takeSum(std::string_view& text, const Node& at);
    const Node& takeName(std::string_view& text, const Node& at) const;
    const Node& lookUp(std::string_view name, const Node& at) const;

    Dice dice_;
    const Scope* outer_;
    std::vector<std::pair<std::string, Node>> values_;
};

}  // namespace engine
