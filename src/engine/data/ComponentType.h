#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

namespace engine {

class Component;
class Description;

/// A component class as scene data knows it.
struct ComponentType {
    std::string_view name;
    const std::type_info* type;
    std::unique_ptr<Component> (*create)();
    const Description& (*description)();

    static void add(ComponentType type);
    static const ComponentType* named(std::string_view name);
    static const ComponentType* of(const Component& component);
};

}  // namespace engine
