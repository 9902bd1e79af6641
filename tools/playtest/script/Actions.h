#pragma once

#include <string_view>

namespace playtest {

class Player;
class Words;

/// A verb by which the player does something. It reads its whole line before it acts.
using Action = void (*)(Player&, Words&);

/// Null when there is none of that name.
Action actionNamed(std::string_view verb);

}  // namespace playtest
