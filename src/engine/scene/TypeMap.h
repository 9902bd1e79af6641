#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// At most one value of each class, made when first asked for.
class TypeMap {
public:
    template <class T>
    T& get() {
        for (const auto& [type, value] : values_) {
            if (*type == typeid(T)) return *static_cast<T*>(value.get());
        }
        return *static_cast<T*>(values_.emplace_back(&typeid(T), std::make_shared<T>()).second.get());
    }

private:
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> values_;
};

}  // namespace engine
