#pragma once

#include <memory>

#include "engine/scene/TypeMap.h"

namespace engine {

class DataFolder;

/// What the objects of one loaded scene share, such as its named materials. Each load starts afresh,
/// so a restarted room does not inherit what the last attempt wrote into a shared material.
class SceneAssets : public std::enable_shared_from_this<SceneAssets> {
public:
    explicit SceneAssets(const DataFolder& data) : data_(data) {}

    const DataFolder& data() const { return data_; }

    /// The scene's one table of the given class, made at first use.
    template <class Table>
    Table& table() {
        return tables_.get<Table>();
    }

private:
    const DataFolder& data_;
    TypeMap tables_;
};

}  // namespace engine
