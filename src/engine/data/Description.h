#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Argument.h"

namespace engine {

class Node;
class Reading;

/// A class's schema with the type taken out. `self` is always the address of the whole object.
class Description {
public:
    struct Field {
        std::string_view name;
        std::function<void(void* self, const Node&, Reading&)> read;  ///< Empty when it is only watched.
        std::function<std::string(const void* self)> show;            ///< Empty when it has no text form.
        bool required = false;
    };

    struct Method {
        std::string_view name;
        Argument::Kind parameter;
        std::function<void(void* self, const Argument&)> call;
    };

    using Check = std::function<void(void* self, const Node&)>;

    Description();
    Description(Description&&) noexcept;
    ~Description();

    /// A second field of the same name supplies what the first one lacks.
    void add(Field field);
    void add(Method method);
    void addCheck(Check check);
    void ignore(std::string_view name);

    const Field* field(std::string_view name) const;
    const Method* method(std::string_view name) const;

    /// Sets the fields that the map names. Unknown keys and missing required ones are errors.
    void read(const Node& map, Reading& reading, void* self) const;

private:
    std::string settableNames() const;

    std::vector<Field> fields_;
    std::vector<Method> methods_;
    std::vector<Check> checks_;
};

}  // namespace engine
