#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>

#include "engine/data/Description.h"
#include "engine/data/Values.h"

namespace engine {

template <class T>
class Schema;

/// A component or a plain record that says what it offers in `static void describe(Schema<T>&)`.
template <class T>
concept Described = requires(Schema<T>& schema) {
    T::describe(schema);
};

template <Described T>
const Description& descriptionOf() {
    static const Description description = [] {
        Description made;
        Schema<T> schema(made);
        T::describe(schema);
        return made;
    }();
    return description;
}

/// Records nest: a map sets the fields that it names and leaves the others.
template <Described T>
void read(const Node& node, Reading& reading, T& record) {
    descriptionOf<T>().read(node, reading, &record);
}

/// Where a class says what scene data may set, what may be called by name and what a test may watch.
/// Members of a base class are accepted too.
template <class T>
class Schema {
public:
    explicit Schema(Description& description) : description_(description) {}

    /// Scene data may set it, and tests may watch it.
    template <class Value, class Owner>
    Schema& field(const char* name, Value Owner::*member) {
        return add<Value>(name, member, false);
    }

    /// Scene data must set it.
    template <class Value, class Owner>
    Schema& required(const char* name, Value Owner::*member) {
        return add<Value>(name, member, true);
    }

    /// Tests may watch it; scene data cannot set it. Takes a member or a const getter.
    template <class Getter>
    Schema& watch(const char* name, Getter getter) {
        description_.add({name, nullptr, [getter](const void* self) {
                              return show(std::invoke(getter, *static_cast<const T*>(self)));
                          }});
        return *this;
    }

    /// A key that is read by a function of (T&, const Node&, Reading&).
    template <class Reader>
    Schema& custom(const char* name, Reader reader) {
        description_.add({name, [reader](void* self, const Node& node, Reading& reading) {
                              std::invoke(reader, *static_cast<T*>(self), node, reading);
                          }});
        return *this;
    }

    /// Runs once every key is read: a function of (T&, const Node&) that fails on what does not fit.
    template <class Check>
    Schema& check(Check check) {
        description_.addCheck(
            [check](void* self, const Node& node) { std::invoke(check, *static_cast<T*>(self), node); });
        return *this;
    }

    /// Messages and bindings may call it. Without a parameter it drops any argument it is sent.
    template <class Owner>
    Schema& method(const char* name, void (Owner::*member)()) {
        description_.add(Description::Method{
            name, Argument::Kind::None,
            [member](void* self, const Argument&) { (static_cast<T*>(self)->*member)(); }});
        return *this;
    }

    /// The parameter is an int, a float, a bool, a text or a SceneObject&.
    template <class Owner, class Parameter>
    Schema& method(const char* name, void (Owner::*member)(Parameter)) {
        using Plain = std::remove_cvref_t<Parameter>;
        description_.add(Description::Method{name, Argument::kindOf<Plain>(),
                                             [member](void* self, const Argument& argument) {
                                                 (static_cast<T*>(self)->*member)(argument.as<Plain>());
                                             }});
        return *this;
    }

    /// Names that scenes may still set or call, to no effect.
    Schema& ignores(std::initializer_list<const char*> names) {
        for (const char* name : names) description_.ignore(name);
        return *this;
    }

private:
    template <class Value>
    Schema& add(const char* name, Value T::*member, bool required) {
        Description::Field field{name, [member](void* self, const Node& node, Reading& reading) {
                                     read(node, reading, static_cast<T*>(self)->*member);
                                 }};
        if constexpr (requires(const Value& value) { show(value); }) {
            field.show = [member](const void* self) { return show(static_cast<const T*>(self)->*member); };
        }
        field.required = required;
        description_.add(std::move(field));
        return *this;
    }

    Description& description_;
};

}  // namespace engine
