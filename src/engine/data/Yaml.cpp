/*
 * Reads YAML text into a tree of nodes and writes such a tree back as one line of YAML. The parser
 * holds a single current event, which `advance` replaces. `value` starts on the first event of a
 * value and returns with the last one still current, so its callers advance before they read on.
 * Lists and maps recurse through `value`, and problems are reported with the file and line of an
 * event.
 */
#include <fmt/format.h>
#include <yaml.h>

#include <set>

#include "engine/data/Node.h"

namespace engine {
namespace {

// The root has depth 0 and each list or map adds one, which bounds the recursion on the stack.
constexpr int kDeepestNesting = 100;

/// Builds nodes from the library's events, which carry the line numbers.
class Parser {
public:
    // The library keeps a pointer to the text and does not copy it, so the text must outlive the
    // parser.
    Parser(std::string_view text, std::string file) : file_(std::make_shared<std::string>(std::move(file))) {
        yaml_parser_initialize(&parser_);
        // An empty view may hold a null pointer, which the library does not accept as input.
        const char* bytes = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(bytes), text.size());
    }
    // A copy would free the library's buffers a second time.
    Parser(const Parser&) = delete;

    ~Parser() {
        yaml_event_delete(&event_);
        yaml_parser_delete(&parser_);
    }

    Node document() {
        // The events come in a fixed order: stream start, document start, the root value, document
        // end, stream end. Text without a document goes straight to the stream end and gives an
        // empty node.
        advance();
        if (advance() == YAML_STREAM_END_EVENT) return Node(Location{file_});
        advance();
        Node root = value(0);
        advance();
        if (advance() != YAML_STREAM_END_EVENT) fail("a file holds one document");
        return root;
    }

private:
    // The library counts lines from 0.
    Location at(const yaml_mark_t& mark) const { return {file_, static_cast<int>(mark.line) + 1}; }
    Location here() const { return at(event_.start_mark); }
    [[noreturn]] void fail(std::string_view problem) const { Node(here()).fail(problem); }

    yaml_event_type_t advance() {
        // Frees the strings of the previous event, so anything needed from it must have been
        // copied by now. The first call finds a zeroed event, which is valid to delete.
        yaml_event_delete(&event_);
        if (!yaml_parser_parse(&parser_, &event_)) {
            Node(at(parser_.problem_mark)).fail(parser_.problem ? parser_.problem : "this is not YAML");
        }
        return event_.type;
    }

    Node value(int depth) {
        if (depth > kDeepestNesting) fail("this is nested too deeply");
        switch (event_.type) {
            case YAML_SCALAR_EVENT: return scalar();
            case YAML_SEQUENCE_START_EVENT: return list(depth);
            case YAML_MAPPING_START_EVENT: return map(depth);
            default: fail("aliases are not supported; use `let` or a prefab");
        }
    }

    Node scalar() const {
        std::string text(reinterpret_cast<const char*>(event_.data.scalar.value), event_.data.scalar.length);
        const bool quoted = event_.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        // A plain blank or ~ is an empty node, while a quoted "" stays a scalar with no text.
        if (!quoted && (text.empty() || text == "~")) return Node(here());
        return Node::scalar(here(), std::move(text), quoted);
    }

    Node list(int depth) {
        // Taken before the first `advance`, which would replace the start event.
        const Location start = here();
        std::vector<Node> items;
        while (advance() != YAML_SEQUENCE_END_EVENT) items.push_back(value(depth + 1));
        return Node::list(start, std::move(items));
    }

    Node map(int depth) {
        const Location start = here();
        std::vector<Node::Entry> entries;
        std::set<std::string_view> seen;
        while (advance() != YAML_MAPPING_END_EVENT) {
            Node key = value(depth + 1);
            if (!seen.insert(key.text()).second) key.fail("'" + key.text() + "' is given twice");
            // Steps from the key to the first event of its value.
            advance();
            entries.push_back({std::move(key), value(depth + 1)});
        }
        return Node::map(start, std::move(entries));
    }

    std::shared_ptr<const std::string> file_;
    yaml_parser_t parser_{};
    yaml_event_t event_{};
};

std::string scalarToYaml(const Node& node) {
    constexpr std::string_view kSafe = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    const std::string& text = node.text();
    // Quoted text keeps its quotes even when its letters are harmless, so that the difference
    // survives a round trip.
    if (node.isNumber() || (!node.isQuoted() && text.find_first_not_of(kSafe) == std::string::npos))
        return text;
    std::string quoted = "\"";
    for (const char letter : text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters. Unsigned, they pass through and UTF-8 stays whole.
        const auto code = static_cast<unsigned char>(letter);
        if (code < 0x20 || code == 0x7f || letter == '"' || letter == '\\') {
            // A line break becomes \x0a and a double quote \x22.
            quoted += fmt::format("\\x{:02x}", code);
        } else {
            quoted += letter;
        }
    }
    return quoted + '"';
}

}  // namespace

Node parseYaml(std::string_view text, std::string file) { return Parser(text, std::move(file)).document(); }

// Nested nodes use the flow style, as in {a: 1, b: [2, 3]}, so the result needs no indentation.
std::string toYaml(const Node& node) {
    if (node.isEmpty()) return "~";
    if (node.isScalar()) return scalarToYaml(node);
    std::vector<std::string> parts;
    if (node.isList()) {
        for (const Node& item : node.items()) parts.push_back(toYaml(item));
        return fmt::format("[{}]", fmt::join(parts, ", "));
    }
    for (const auto& [key, value] : node.entries()) parts.push_back(toYaml(key) + ": " + toYaml(value));
    return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

}  // namespace engine
