#pragma once

#include <string>
#include <string_view>
#include <vector>

// The small pieces of a recipe. What cannot be read throws std::runtime_error.
namespace foley {

/// Leaves out empty pieces.
std::vector<std::string> split(std::string_view text, char separator);

double toNumber(const std::string& word, double least, double most);
/// A number, or a note such as A4, F#3 or Bb5.
double toHertz(const std::string& word);

}  // namespace foley
