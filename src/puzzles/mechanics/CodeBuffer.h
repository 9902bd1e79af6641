#pragma once

#include <string>
#include <vector>

#include "engine/data/Schema.h"

namespace puzzles {

/// Mixed into a lock: the symbols entered against those expected. An empty slot holds "".
class CodeBuffer {
public:
    std::vector<std::string> code;
    std::vector<std::string> inputCode;
    /// The presses since the last clear.
    int bcnt = 0;
    /// While it is not 0, a press does nothing at all.
    int ButState = 0;
    /// While it is off, the keys move but enter nothing.
    bool keyPadActive = false;

    bool codeMatches() const { return inputCode == code; }
    void clearCode();

    /// Counts a press and stores its symbol, unless the entry is already as long as the code. Tells
    /// whether it was stored.
    bool enter(const std::string& symbol);
    /// The same, but a symbol that is not the code's next clears the entry. Tells whether it was right.
    bool enterStepwise(const std::string& symbol);

protected:
    /// Unless the scene says otherwise, the entry has a slot for each symbol of the code.
    template <class Lock>
    static void describeCode(engine::Schema<Lock>& schema) {
        schema.field("code", &CodeBuffer::code).field("inputCode", &CodeBuffer::inputCode);
        schema.field("keyPadActive", &CodeBuffer::keyPadActive).field("ButState", &CodeBuffer::ButState);
        schema.watch("bcnt", &CodeBuffer::bcnt);
        schema.check([](CodeBuffer& lock, const engine::Node&) {
            if (lock.inputCode.empty()) lock.inputCode.resize(lock.code.size());
        });
    }
};

}  // namespace puzzles
