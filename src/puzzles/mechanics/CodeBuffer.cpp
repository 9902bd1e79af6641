/*
 * Keeps the entered symbols in slots, with bcnt as the next slot to fill.
 */
#include "puzzles/mechanics/CodeBuffer.h"

namespace puzzles {

void CodeBuffer::clearCode() {
    for (std::string& slot : inputCode) slot.clear();
    ButState = 0;
    bcnt = 0;
}

bool CodeBuffer::enter(const std::string& symbol) {
    // bcnt rises even when the symbol is then refused, so surplus presses still count.
    const int slot = bcnt++;
    if (slot >= std::ssize(code) || slot >= std::ssize(inputCode)) return false;
    inputCode[slot] = symbol;
    return true;
}

bool CodeBuffer::enterStepwise(const std::string& symbol) {
    // The order of the tests matters: bcnt - 1 is a valid index into code only once enter() has
    // accepted the symbol.
    const bool right = enter(symbol) && symbol == code[bcnt - 1];
    if (!right) clearCode();
    return right;
}

}  // namespace puzzles
