#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Something for a component to do later.
struct Callback {
    std::function<void()> run;
    /// Equal for two callbacks that name the same method or the same lambda.
    std::string identity;
};

/// A method of `owner`. Pass objects as a Ref, since they may die before the call.
template <class Base, class Owner, class... Parameters, class... Arguments>
Callback bindCallback(Base& owner, void (Owner::*method)(Parameters...), Arguments... arguments) {
    return {[self = &dynamic_cast<Owner&>(owner), method, arguments...] { (self->*method)(arguments...); },
            std::string(reinterpret_cast<const char*>(&method), sizeof method)};
}

template <class Base, class Lambda>
Callback bindCallback(Base&, Lambda lambda) requires std::is_invocable_v<Lambda> {
    return {std::move(lambda), typeid(Lambda).name()};
}

}  // namespace engine
