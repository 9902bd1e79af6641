#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

class Node;

// Checks of numbers in scene data. They fail at `where`, and call the number `what`.
void requireWithin(const Node& where, std::string_view what, double value, double low, double high);
void requirePositive(const Node& where, std::string_view what, std::initializer_list<float> values);

}  // namespace engine
