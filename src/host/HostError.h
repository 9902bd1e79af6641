#pragma once

#include <stdexcept>

namespace host {

/// The machine lacks something that the game needs. The message is one line for the player.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace host
