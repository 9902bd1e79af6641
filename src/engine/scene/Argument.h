/*
 * Carries one value with a tag for its kind, set by the constructor that the value's type selects.
 * Numbers and flags share one double, while text and objects have fields of their own. as() checks
 * the tag through expect() before it reads the matching field.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

/// The one value that a message or a binding may carry.
class Argument {
public:
    enum class Kind { None, Whole, Number, Flag, Text, Object };

    Argument() = default;
    Argument(int value) : kind_(Kind::Whole), number_(value) {}
    Argument(float value) : kind_(Kind::Number), number_(value) {}
    Argument(bool value) : kind_(Kind::Flag), number_(value) {}
    Argument(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
    // Without this overload a string literal would turn into a bool, since that conversion ranks
    // above the one to std::string.
    Argument(const char* value) : Argument(std::string(value)) {}
    Argument(SceneObject& value);

    template <class T>
    static constexpr Kind kindOf() {
        if constexpr (std::is_same_v<T, int>) return Kind::Whole;
        if constexpr (std::is_same_v<T, float>) return Kind::Number;
        if constexpr (std::is_same_v<T, bool>) return Kind::Flag;
        if constexpr (std::is_same_v<T, SceneObject>) return Kind::Object;
        return Kind::Text;
    }

    /// A whole number serves as a number; any other mismatch is a Fault.
    template <class T>
    decltype(auto) as() const {
        expect(kindOf<T>());
        if constexpr (kindOf<T>() == Kind::Object) {
            return *object_;
        } else if constexpr (kindOf<T>() == Kind::Text) {
            // The parentheses make decltype(auto) yield a reference, so the text is not copied and
            // must not outlive the argument.
            return (text_);
        } else {
            return static_cast<T>(number_);
        }
    }

private:
    void expect(Kind wanted) const;

    Kind kind_ = Kind::None;
    double number_ = 0;
    std::string text_;
    Ref<SceneObject> object_;
};

}  // namespace engine
