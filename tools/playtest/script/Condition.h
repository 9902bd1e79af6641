#pragma once

#include <functional>
#include <string>

namespace playtest {

class Player;
class Words;

struct Verdict {
    bool holds = false;
    /// How things stand, such as "Bell.rings is 2".
    std::string fact;
};

/// What follows `expect` or `await`. It throws a Failure when it names something that is not there.
using Condition = std::function<Verdict(const Player&)>;

Condition readCondition(Words& words);

}  // namespace playtest
