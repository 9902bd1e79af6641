#pragma once

#include "engine/data/Blueprint.h"

namespace engine {

class Scope;

/// The `repeat` key of an object: a row, a ring, or one copy for each item of a list.
class Repeat {
public:
    explicit Repeat(Node settings);

    int count() const { return count_; }
    /// Names the counter, and the item, of one copy.
    void define(int copy, Scope& scope) const;
    Placement placement(int copy) const;

private:
    enum class Axis { X, Y, Z };

    double number(std::string_view key, double fallback) const;
    std::string text(std::string_view key, const char* fallback) const;

    Node settings_;
    const Node* each_;
    int count_ = 0;
};

}  // namespace engine
