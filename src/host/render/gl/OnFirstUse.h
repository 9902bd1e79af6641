#pragma once

#include <optional>
#include <tuple>
#include <utility>

namespace host::gl {

/// A program, or the like, that is made when it is first asked for. A driver without a graphics card keeps
/// about a megabyte for each linked program, and many rooms never use some of ours.
template <class Made, class... Arguments>
class OnFirstUse {
public:
    explicit OnFirstUse(Arguments... arguments) : arguments_(std::move(arguments)...) {}

    const Made& operator*() {
        if (!made_) std::apply([&](const auto&... arguments) { made_.emplace(arguments...); }, arguments_);
        return *made_;
    }
    const Made* operator->() { return &**this; }

private:
    std::tuple<Arguments...> arguments_;
    std::optional<Made> made_;
};

}  // namespace host::gl
