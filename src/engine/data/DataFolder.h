#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Node.h"

namespace engine {

/// The game's content on disk. No name given to it reaches a file outside. Safe to use from the
/// loading thread.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);
    ~DataFolder();

    const std::filesystem::path& root() const { return root_; }

    /// The file `name` below the root. Fails at `asker` when it is missing or lies outside.
    std::filesystem::path locate(std::string_view name, const Node& asker) const;
    bool has(std::string_view name) const;

    /// The document `name`.yaml, parsed once until `forgetDocuments`.
    Node document(std::string_view name, const Node& asker) const;
    /// Lets go of the parsed documents. Parsed, they take many times the room of their text, and a scene
    /// that has been built needs them no more.
    void forgetDocuments() const;
    /// The names of the documents in and below `folder`, sorted. None if there is no such folder.
    std::vector<std::string> documentsIn(std::string_view folder) const;

private:
    struct Cache;
    std::filesystem::path root_;
    std::unique_ptr<Cache> cache_;
};

}  // namespace engine
