#pragma once

#include <set>
#include <string_view>

namespace Ostrevel {

/// The ids that the program's code names, gathered at start-up for `--check`.
std::set<int>& labelsInCode();

template <int id>
inline const bool kLabelListed = labelsInCode().insert(id).second;

constexpr int decimal(std::string_view digits) {
    int number = 0;
    for (char digit : digits) number = number * 10 + (digit - '0');
    return number;
}

}  // namespace Ostrevel

/// `204_label` is the id 204, and lets `--check` make sure that the label table has it.
template <char... digits>
constexpr int operator""_label() {
    constexpr char text[] = {digits..., '\0'};
    constexpr int id = Ostrevel::decimal(text);
    // Naming the variable is what brings it, and so its entry in the list, into being.
    static_cast<void>(&Ostrevel::kLabelListed<id>);
    return id;
}
