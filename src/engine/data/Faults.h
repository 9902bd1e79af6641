#pragma once

#include <string>
#include <vector>

#include "engine/data/Node.h"

namespace engine {

/// Gathers the mistakes in a scene, so that its author sees them all in one go, and each once.
class Faults {
public:
    template <class Work>
    void attempt(Work&& work) {
        try {
            work();
        } catch (const DataError& error) {
            add(error);
        }
    }

    const std::vector<std::string>& lines() const { return lines_; }

    /// Throws one DataError with a line for each mistake, if there is any.
    void raise() const;

private:
    void add(const DataError& error);

    std::vector<std::string> lines_;
};

}  // namespace engine
