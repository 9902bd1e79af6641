/*
 * Finds files below the root and keeps parsed documents in a cache. Names are tested before they
 * are joined to the root, and failures are reported at the node that asked. One lock guards the
 * cache, and the `const` methods can change it because it sits behind a pointer.
 */
#include "engine/data/DataFolder.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/data/Files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Judges the name alone, step by step: "a/../b" is refused although it would end up inside. A
// rooted name must be refused because joining it would replace the root.
bool staysInside(const fs::path& name) {
    return !name.has_root_path() && name.native().find('\0') == std::string::npos &&
           std::ranges::none_of(name, [](const fs::path& step) { return step == ".."; });
}

}  // namespace

struct DataFolder::Cache {
    std::mutex lock;
    std::map<std::string, Node, std::less<>> documents;
};

DataFolder::DataFolder(fs::path root) : root_(std::move(root)), cache_(std::make_unique<Cache>()) {}

DataFolder::~DataFolder() = default;

bool DataFolder::has(std::string_view name) const {
    // With an error code, a file system error counts as "no such file" instead of throwing.
    std::error_code error;
    return staysInside(name) && fs::is_regular_file(root_ / name, error);
}

fs::path DataFolder::locate(std::string_view name, const Node& asker) const {
    if (!staysInside(name)) asker.fail("'" + std::string(name) + "' leaves the data folder");
    if (!has(name)) asker.fail("there is no file '" + std::string(name) + "'");
    return root_ / name;
}

Node DataFolder::document(std::string_view name, const Node& asker) const {
    // Held through reading and parsing, so two threads that want the same document parse it once.
    // If parsing throws, nothing is stored and the next request tries again.
    const std::scoped_lock hold(cache_->lock);
    if (const auto known = cache_->documents.find(name); known != cache_->documents.end())
        return known->second;

    const std::string file = std::string(name) + ".yaml";
    const std::optional<std::string> text = readFile(locate(file, asker));
    if (!text) asker.fail("'" + file + "' cannot be read");
    return cache_->documents.emplace(name, parseYaml(*text, file)).first->second;
}

void DataFolder::forgetDocuments() const {
    const std::scoped_lock hold(cache_->lock);
    // Nodes handed out earlier stay valid, since each shares ownership of its content.
    cache_->documents.clear();
}

std::vector<std::string> DataFolder::documentsIn(std::string_view folder) const {
    std::vector<std::string> names;
    if (!staysInside(folder)) return names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_ / folder, error)) {
        if (entry.path().extension() != ".yaml") continue;
        // Yields names in the form that `document` takes: "scenes/cave.yaml" below the root
        // becomes "scenes/cave".
        names.push_back(entry.path().lexically_relative(root_).replace_extension().generic_string());
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
