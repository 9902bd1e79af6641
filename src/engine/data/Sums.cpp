/*
 * Works out sums written in scene data and supplies the repeatable random numbers they use.
 * evaluateSum tries the text as arithmetic and then as a comparison of words, and gives nothing if
 * it is neither. The parser's methods call each other from the loosest operator to the tightest,
 * eating the text from the front. A range such as `2..6` rolls the caller's dice, so equal dice
 * and equal texts give equal results.
 */
#include "engine/data/Sums.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kDeepestBrackets = 32;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

struct Function {
    std::string_view opening;
    double (*apply)(double);
};

constexpr Function kFunctions[] = {
    {"(", [](double x) { return x; }},
    {"sin(", [](double x) { return std::sin(x * kRadiansPerDegree); }},
    {"cos(", [](double x) { return std::cos(x * kRadiansPerDegree); }},
    {"tan(", [](double x) { return std::tan(x * kRadiansPerDegree); }},
    {"sqrt(", [](double x) { return std::sqrt(x); }},
    {"abs(", [](double x) { return std::abs(x); }},
    {"floor(", [](double x) { return std::floor(x); }},
};

/// Recursive descent, loosest binding first. Most texts are not sums, so failing is cheap.
class Sum {
public:
    Sum(std::string_view text, Dice& dice) : rest_(text), dice_(dice) {}

    std::optional<double> whole() {
        const double value = comparison();
        // Taking an empty token just drops trailing spaces. Text left after that, as in `3
        // metres`, means this was no sum.
        take("");
        return valid_ && rest_.empty() ? std::optional(value) : std::nullopt;
    }

private:
    // Spaces go even when the token does not match; number() relies on that, as from_chars does
    // not skip them.
    bool take(std::string_view token) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!valid_ || !rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    double comparison() {
        const double left = range();
        if (take("==")) return left == range();
        if (take("!=")) return left != range();
        if (take("<")) return left < range();
        if (take(">")) return left > range();
        return left;
    }

    double range() {
        const double low = terms();
        if (!take("..")) return low;
        const double high = terms();
        // `2..6` with a roll of 0.25 gives 3. The dice move on even if the rest of the text then
        // proves not to be a sum.
        return low + (high - low) * dice_.roll();
    }

    double terms() {
        double value = factors();
        while (true) {
            if (take("+")) {
                value += factors();
            } else if (take("-")) {
                value -= factors();
            } else {
                return value;
            }
        }
    }

    double factors() {
        double value = operand();
        while (true) {
            if (take("*")) {
                value *= operand();
            } else if (take("/")) {
                value /= operand();
            } else if (take("%")) {
                // fmod keeps the sign of the left side: `-1 % 3` is -1, not 2.
                value = std::fmod(value, operand());
            } else {
                return value;
            }
        }
    }

    double operand() {
        // Repeated signs are allowed because a name may bring its own: `4 - $x` with x at -2 reads
        // `4 - -2` and gives 6.
        double sign = 1;
        while (take("-")) sign = -sign;
        if (take("true")) return sign;
        if (take("false")) return 0;
        for (const Function& function : kFunctions) {
            if (take(function.opening)) return sign * function.apply(bracketed());
        }
        return sign * number();
    }

    double bracketed() {
        // The limit keeps deeply nested text from exhausting the call stack.
        if (++depth_ > kDeepestBrackets) valid_ = false;
        const double value = valid_ ? comparison() : 0;
        --depth_;
        if (!take(")")) valid_ = false;
        return value;
    }

    double number() {
        // Stops short of "..", whose first dot would be taken for a decimal point.
        const std::string_view digits = rest_.substr(0, rest_.find(".."));
        double value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (result.ec != std::errc()) valid_ = false;
        rest_.remove_prefix(result.ptr - digits.data());
        return value;
    }

    std::string_view rest_;
    Dice& dice_;
    int depth_ = 0;
    // Once false it stays false, and take() then refuses every token, so the loops end and the
    // parser unwinds.
    bool valid_ = true;
};

// Each step can be undone, so different inputs give different outputs. Zero gives zero.
std::uint64_t scramble(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

}  // namespace

Dice Dice::branch(std::uint64_t index) const {
    Dice next;
    // Without the + 1, index 0 would scramble to 0 and add nothing to the mix. The dice branched
    // from do not move, so branches can be made in any order.
    next.state_ = scramble(state_ ^ scramble(index + 1));
    return next;
}

Dice Dice::branch(std::string_view name) const {
    Dice next = *this;
    // The cast gives the same branches whether char is signed or not.
    for (const char letter : name) next = next.branch(static_cast<unsigned char>(letter));
    return next;
}

double Dice::roll() {
    state_ += 0x9e3779b97f4a7c15;
    // Keeps 53 bits, as many as a double holds exactly, and scales them to lie from 0 up to but
    // not including 1.
    return static_cast<double>(scramble(state_) >> 11) * 0x1p-53;
}

std::optional<double> evaluateSum(std::string_view text, Dice& dice) {
    if (const auto value = Sum(text, dice).whole()) return value;
    // Words can be compared too: "brass == brass".
    for (const std::string_view relation : {" == ", " != "}) {
        const std::size_t at = text.find(relation);
        if (at == std::string_view::npos) continue;
        // The second comparison flips the answer for ` != `: in `brass != steel` the words differ
        // and the relation is not ` == `, so false equals false and the result is 1.
        return (text.substr(0, at) == text.substr(at + relation.size())) == (relation == " == ");
    }
    return {};
}

}  // namespace engine
