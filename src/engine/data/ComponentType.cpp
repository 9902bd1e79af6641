/*
 * Keeps the table of component classes, searchable by the name in scene data and by the class of a
 * living component. Both lookups lead to the same entry, so callers may compare types by address.
 */
#include "engine/data/ComponentType.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {
namespace {

// `byType` points into `byName`, which works because a `std::map` never moves its entries. The
// keys are views, so a registered name must outlive the registry.
struct Registry {
    std::map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// Made at first use, since registrations run before main in no fixed order.
Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void ComponentType::add(ComponentType type) {
    const auto [entry, fresh] = registry().byName.emplace(type.name, type);
    if (!fresh) throw std::logic_error("two components are named " + std::string(type.name));
    registry().byType[*type.type] = &entry->second;
}

const ComponentType* ComponentType::named(std::string_view name) {
    const auto found = registry().byName.find(name);
    return found == registry().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::of(const Component& component) {
    // `typeid` on a reference to a polymorphic object gives its actual class, not `Component`.
    const auto found = registry().byType.find(typeid(component));
    return found == registry().byType.end() ? nullptr : found->second;
}

}  // namespace engine
