/*
 * Implements the YAML value as a handle to shared, constant content. The factory functions fix
 * kind, place and number once; the readers then check the kind and either convert or throw. All
 * failures pass through `fail`, which puts file and line in front of the message.
 */
#include "engine/data/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

// The kind tells which members count: text for the three scalar kinds, `items` for a list,
// `entries` for a map. `number` is set for a computed scalar and for a plain one that reads as a
// number.
struct Node::Content {
    enum class Kind { Empty, Plain, Quoted, Computed, List, Map };

    Kind kind;
    Location where;
    std::string text;
    std::optional<double> number;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

namespace {

// The whole text must be a number, so "12px" is none. `from_chars` does not accept a leading plus,
// hence its removal. A value outside a double's range becomes infinity: it still counts as a
// number, and `number()` then refuses it.
std::optional<double> parseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ptr != end) return {};
    return result.ec == std::errc() ? value : HUGE_VAL;
}

}  // namespace

Node::Node(std::shared_ptr<const Content> content) : content_(std::move(content)) {}

Node::Node(Location where)
    : Node(std::make_shared<const Content>(Content{Content::Kind::Empty, std::move(where)})) {}

Node Node::scalar(Location where, std::string text, bool quoted) {
    // Quotes keep "12" a text, so `number()` fails on it. This has to come before `text` is moved
    // from.
    const std::optional<double> number = quoted ? std::nullopt : parseNumber(text);
    const auto kind = quoted ? Content::Kind::Quoted : Content::Kind::Plain;
    return Node(std::make_shared<const Content>(Content{kind, std::move(where), std::move(text), number}));
}

Node Node::computed(Location where, std::string text, double value) {
    return Node(std::make_shared<const Content>(
        Content{Content::Kind::Computed, std::move(where), std::move(text), value}));
}

Node Node::list(Location where, std::vector<Node> items) {
    return Node(std::make_shared<const Content>(
        Content{.kind = Content::Kind::List, .where = std::move(where), .items = std::move(items)}));
}

Node Node::map(Location where, std::vector<Entry> entries) {
    return Node(std::make_shared<const Content>(
        Content{.kind = Content::Kind::Map, .where = std::move(where), .entries = std::move(entries)}));
}

bool Node::isEmpty() const { return content_->kind == Content::Kind::Empty; }
bool Node::isList() const { return content_->kind == Content::Kind::List; }
bool Node::isMap() const { return content_->kind == Content::Kind::Map; }
bool Node::isQuoted() const { return content_->kind == Content::Kind::Quoted; }
bool Node::isComputed() const { return content_->kind == Content::Kind::Computed; }
bool Node::isScalar() const { return !isEmpty() && !isList() && !isMap(); }
bool Node::isNumber() const { return content_->number.has_value(); }

const std::string& Node::text() const {
    if (!isScalar()) failExpecting("a text");
    return content_->text;
}

// The bound is tested in negated form because a NaN compares false with everything and would slip
// through `> 1e12`.
double Node::number() const {
    if (!isNumber()) failExpecting("a number");
    // Bounded well inside a float's range, so that squares and sums of it stay finite too.
    if (!(std::abs(*content_->number) <= 1e12)) failExpecting("a finite number");
    return *content_->number;
}

int Node::integer() const {
    const double value = number();
    // Tested before the cast, which is undefined for a value that does not fit an int. 3.0 and 1e3
    // pass, 3.5 fails.
    if (std::abs(value) > 2147483647.0 || value != std::floor(value)) failExpecting("a whole number");
    return static_cast<int>(value);
}

bool Node::boolean() const {
    // A sum has no "true" to show, so any result but zero is true. A plain 1 is still refused
    // below.
    if (isComputed()) return number() != 0;
    if (!isScalar() || isQuoted() || (text() != "true" && text() != "false")) failExpecting("true or false");
    return text() == "true";
}

std::span<const Node> Node::items() const {
    if (!isList()) failExpecting("a list");
    return content_->items;
}

// The span points into the shared content, so some node with that content must outlive it.
std::span<const Node::Entry> Node::entries() const {
    if (!isMap() && !isEmpty()) failExpecting("a map");
    return content_->entries;
}

// The first of equal keys wins. The pointer lives as long as the content of this node, and a list
// or scalar fails in `entries()` instead of giving null.
const Node* Node::find(std::string_view key) const {
    for (const Entry& entry : entries()) {
        if (entry.key.content_->text == key) return &entry.value;
    }
    return nullptr;
}

// A key with nothing behind it is not missing: the result is then the empty node, which fails once
// a value is asked of it.
const Node& Node::at(std::string_view key) const {
    const Node* value = find(key);
    if (!value) fail(fmt::format("'{}' is missing", key));
    return *value;
}

void Node::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : entries()) {
        if (std::ranges::find(keys, entry.key.text()) == keys.end()) {
            entry.key.fail(
                fmt::format("unknown key '{}'; known are {}", entry.key.text(), fmt::join(keys, ", ")));
        }
    }
}

// `choice` casts this position to the enum, so the names must stand in the order of enumerators
// counted from 0: among "low", "high" the text "high" gives 1.
int Node::indexAmong(std::initializer_list<std::string_view> names) const {
    const auto* match = std::ranges::find(names, text());
    if (match == names.end()) failExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(match - names.begin());
}

const Location& Node::where() const { return content_->where; }

void Node::fail(std::string_view problem) const {
    // A node made without a location has no file to name, so the message stands alone.
    if (!where().file) throw DataError(std::string(problem));
    throw DataError(fmt::format("{}:{}: {}", *where().file, where().line, problem));
}

// Describes what is there by its kind, as in "expected a number, found 'abc'"; the empty node is
// "nothing".
void Node::failExpecting(std::string_view wanted) const {
    const std::string found = isScalar() ? "'" + content_->text + "'"
                              : isList() ? "a list"
                              : isMap()  ? "a map"
                                         : "nothing";
    fail(fmt::format("expected {}, found {}", wanted, found));
}

}  // namespace engine
