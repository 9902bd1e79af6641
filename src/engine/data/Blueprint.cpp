/*
 * Turns a scene's list of objects into a tree of blueprints. An object passes through addAll,
 * addCopies and addOne, which settle its dice, repeats, values and condition; describe then lays
 * down its prefab, the changes to parts and its own keys, and goes back to addAll for children.
 * Later layers win over earlier ones, so that order decides the result. Scopes carry values and
 * dice down this path, while one Expander holds the object count and the chain of prefabs in use.
 */
#include "engine/data/Blueprint.h"

#include <algorithm>
#include <cctype>

#include "engine/data/DataFolder.h"
#include "engine/data/Faults.h"
#include "engine/data/Repeat.h"
#include "engine/data/Scope.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 48;
constexpr int kMostObjects = 200'000;

bool isAmong(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

auto entryNamed(auto& entries, std::string_view key) {
    return std::ranges::find_if(entries, [&](const Node::Entry& entry) { return entry.key.text() == key; });
}

/// Sets a key. With `mergeMaps`, the fields of a component that is there already are kept.
void overlay(std::vector<Node::Entry>& entries, Node::Entry entry, bool mergeMaps) {
    const auto earlier = entryNamed(entries, entry.key.text());
    if (earlier == entries.end()) {
        entries.push_back(std::move(entry));
    } else if (mergeMaps && earlier->value.isMap()) {
        std::vector<Node::Entry> fields(earlier->value.entries().begin(), earlier->value.entries().end());
        // Merging goes one level deep: {size: 2} laid over {size: 1, colour: red} gives {size: 2,
        // colour: red}, but a map inside a field is replaced whole.
        for (const Node::Entry& field : entry.value.entries()) overlay(fields, field, false);
        earlier->value = Node::map(entry.value.where(), std::move(fields));
    } else {
        *earlier = std::move(entry);
    }
}

/// The shallowest descendant of that name.
Blueprint& partNamed(Blueprint& whole, std::string_view name, const Node& asker) {
    // Searches level by level and stops at the first with a match, so a deeper part of the same
    // name is no conflict, while two on one level are an error. `whole` itself is not considered.
    std::vector<Blueprint*> level{&whole};
    while (!level.empty()) {
        std::vector<Blueprint*> below;
        Blueprint* match = nullptr;
        for (Blueprint* parent : level) {
            for (Blueprint& child : parent->children) {
                below.push_back(&child);
                const Node* childName = child.find("name");
                if (!childName || childName->text() != name) continue;
                if (match) asker.fail("more than one part is named '" + std::string(name) + "'");
                match = &child;
            }
        }
        if (match) return *match;
        level = std::move(below);
    }
    asker.fail("there is no part named '" + std::string(name) + "'");
}

Blueprint& partAt(Blueprint& whole, std::string_view path, const Node& asker) {
    const std::size_t slash = path.find('/');
    Blueprint& first = partNamed(whole, path.substr(0, slash), asker);
    // 'desk/handle' finds the desk anywhere below the whole, then the handle anywhere below that
    // desk, so a path may skip levels.
    return slash == std::string_view::npos ? first : partAt(first, path.substr(slash + 1), asker);
}

/// Not a DataError, so that it ends the whole expansion rather than one object's.
struct TooManyObjects {
    Node at;
};

class Expander {
public:
    Expander(const DataFolder& data, Faults& faults) : data_(data), faults_(faults) {}

    void addAll(const Node& objects, Scope& scope, int depth, std::vector<Blueprint>& out) {
        if (depth > kDeepestNesting) objects.fail("objects are nested too deeply");
        std::uint64_t ordinal = 0;
        for (const Node& object : objects.items()) {
            faults_.attempt([&] {
                // A top-level object is seeded by its name, so adding a room reshuffles no other.
                const Node* name = depth == 0 ? object.find("name") : nullptr;
                // Unnamed top-level objects and all children are seeded by a running number from
                // 1, so inserting one among them shifts the seeds of those after it.
                Scope own(name ? scope.dice().branch(name->text()) : scope.dice().branch(++ordinal), &scope);
                addCopies(object, own, depth, out);
            });
        }
    }

private:
    void addCopies(const Node& object, Scope& scope, int depth, std::vector<Blueprint>& out) {
        const Node* settings = object.find("repeat");
        if (!settings) return addOne(object, scope, depth, {}, out);
        const Repeat repeat(scope.evaluate(*settings));
        for (int copy = 0; copy < repeat.count(); ++copy) {
            // Each copy is seeded by its index, so a larger count leaves the seeds of the earlier
            // copies as they were.
            Scope own(scope.dice().branch(copy), &scope);
            repeat.define(copy, own);
            addOne(object, own, depth, repeat.placement(copy), out);
        }
    }

    void addOne(const Node& object, Scope& scope, int depth, Placement place, std::vector<Blueprint>& out) {
        // Counted before the condition is tested, so objects that `if` drops use up the limit too;
        // number 200,001 is the first to throw.
        if (++made_ > kMostObjects) throw TooManyObjects{object};
        defineValues(object, scope);
        if (const Node* condition = object.find("if"); condition && !scope.evaluate(*condition).boolean())
            return;
        Blueprint blueprint{.placement = place};
        describe(object, scope, depth, {"repeat", "if", "let"}, blueprint);
        // Added once complete, so an object whose description throws is left out instead of
        // standing half built.
        out.push_back(std::move(blueprint));
    }

    static void defineValues(const Node& object, Scope& scope) {
        const Node* values = object.find("let");
        if (!values) return;
        // Defined one at a time, so a value can build on those above it.
        for (const auto& [name, value] : values->entries()) scope.define(name.text(), scope.evaluate(value));
    }

    /// Lays an object's keys over the blueprint, but for the `handled` ones that the caller saw to.
    void describe(const Node& object, Scope& scope, int depth,
                  std::initializer_list<std::string_view> handled, Blueprint& blueprint) {
        if (const Node* prefab = object.find("use")) {
            usePrefab(scope.evaluate(*prefab), object.find("with"), scope, depth, blueprint);
        } else if (const Node* arguments = object.find("with")) {
            arguments->fail("'with' belongs to 'use'");
        }
        // Runs after the prefab has made its children and before the object adds its own, so a
        // path here cannot name the object's own children.
        if (const Node* parts = object.find("parts")) {
            for (const auto& [path, changes] : parts->entries()) {
                describe(changes, scope, depth + 1, {}, partAt(blueprint, scope.evaluate(path).text(), path));
            }
        }
        for (const auto& [key, value] : object.entries()) {
            const std::string& name = key.text();
            if (name == "children") {
                // Appended to the children the prefab made; unlike keys, they replace nothing.
                addAll(value, scope, depth + 1, blueprint.children);
            } else if (!isAmong(name, handled) && !isAmong(name, {"use", "with", "parts"})) {
                overlay(blueprint.keys, {key, scope.evaluate(value)}, true);
            }
        }
    }

    void usePrefab(const Node& name, const Node* arguments, Scope& caller, int depth, Blueprint& blueprint) {
        // Holds just the chain being expanded, so two chairs side by side may share a prefab,
        // while a prefab that reaches itself is stopped.
        if (std::ranges::find(inUse_, name.text()) != inUse_.end())
            name.fail("'" + name.text() + "' uses itself");
        if (inUse_.size() > kDeepestNesting) name.fail("prefabs are nested too deeply");
        const Node prefab = data_.document(name.text(), name);
        // Made without the caller as its parent, so the prefab works from its parameters and its
        // own `let` values, not from the caller's.
        Scope scope(caller.dice().branch("prefab"));
        defineParameters(prefab, name, arguments ? caller.evaluate(*arguments) : Node(), scope);
        defineValues(prefab, scope);

        inUse_.push_back(name.text());
        // A data fault ends here, so the object keeps what the prefab laid down before it, and the
        // name is still popped from the chain.
        faults_.attempt([&] { describe(prefab, scope, depth, {"params", "let"}, blueprint); });
        inUse_.pop_back();
    }

    static void defineParameters(const Node& prefab, const Node& name, const Node& arguments, Scope& scope) {
        const Node* parameters = prefab.find("params");
        for (const auto& [key, value] : arguments.entries()) {
            if (!parameters || !parameters->find(key.text())) {
                key.fail("'" + name.text() + "' has no parameter '" + key.text() + "'");
            }
        }
        if (!parameters) return;
        for (const auto& [key, fallback] : parameters->entries()) {
            const Node* given = arguments.find(key.text());
            if (!given && fallback.isEmpty()) name.fail("the parameter '" + key.text() + "' is missing");
            // Arguments were already evaluated in the caller's scope; a default is evaluated here
            // and may use the parameters above it.
            scope.define(key.text(), given ? *given : scope.evaluate(fallback));
        }
    }

    const DataFolder& data_;
    Faults& faults_;
    std::vector<std::string> inUse_;
    int made_ = 0;
};

}  // namespace

const Node* Blueprint::find(std::string_view key) const {
    const auto found = entryNamed(keys, key);
    return found == keys.end() ? nullptr : &found->value;
}

std::vector<Blueprint> expand(const Node& objects, const DataFolder& data, Faults& faults) {
    std::vector<Blueprint> blueprints;
    Scope scope{Dice()};
    try {
        Expander(data, faults).addAll(objects, scope, 0, blueprints);
    } catch (const TooManyObjects& excess) {
        // Reported at the object that went over the limit, and no part of the scene is returned.
        excess.at.fail("the scene has more than " + std::to_string(kMostObjects) + " objects");
    }
    return blueprints;
}

}  // namespace engine
