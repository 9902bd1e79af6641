#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Random numbers that depend only on where in a scene they are drawn, so that every run, and every
/// edit elsewhere, leaves them alone.
class Dice {
public:
    Dice branch(std::uint64_t index) const;
    Dice branch(std::string_view name) const;

    /// In [0, 1).
    double roll();

private:
    std::uint64_t state_ = 0;
};

/// The value of a sum such as "2 * (0.1..0.3) + sin(30)". Empty when the text is not a sum.
std::optional<double> evaluateSum(std::string_view text, Dice& dice);

}  // namespace engine
