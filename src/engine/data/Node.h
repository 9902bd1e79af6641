#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What is wrong with a data file. The message reads "FILE:LINE: what is wrong".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Location {
    std::shared_ptr<const std::string> file;
    int line = 1;
};

/// One value of a YAML file, which remembers where it was written. Immutable and cheap to copy.
/// Asking for the wrong type throws a DataError that names the place.
class Node {
public:
    struct Entry;

    /// The absent value, as after a key with nothing behind it.
    explicit Node(Location where = {});
    static Node scalar(Location where, std::string text, bool quoted = false);
    /// A scalar whose text is a sum that came to `value`.
    static Node computed(Location where, std::string text, double value);
    static Node list(Location where, std::vector<Node> items);
    static Node map(Location where, std::vector<Entry> entries);

    bool isEmpty() const;
    bool isScalar() const;
    bool isList() const;
    bool isMap() const;
    bool isNumber() const;
    bool isQuoted() const;
    bool isComputed() const;

    const std::string& text() const;
    double number() const;
    int integer() const;
    bool boolean() const;
    std::span<const Node> items() const;
    /// The absent value counts as a map without entries.
    std::span<const Entry> entries() const;

    const Node* find(std::string_view key) const;
    const Node& at(std::string_view key) const;
    /// Fails on the first key of this map that is not listed.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// The enumerator whose position is that of this text among `names`.
    template <class Enum>
    Enum choice(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(indexAmong(names));
    }

    const Location& where() const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Content;
    explicit Node(std::shared_ptr<const Content> content);
    int indexAmong(std::initializer_list<std::string_view> names) const;
    [[noreturn]] void failExpecting(std::string_view wanted) const;

    std::shared_ptr<const Content> content_;
};

struct Node::Entry {
    Node key;
    Node value;
};

/// Parses one YAML document; `file` names it in error messages.
Node parseYaml(std::string_view text, std::string file);
/// The value as YAML on one line.
std::string toYaml(const Node& node);

}  // namespace engine
