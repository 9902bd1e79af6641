/*
 * Resolves written paths such as `../Door/Handle` to objects, through an index from name to
 * objects that add fills and follow reads. The first name of a relative path is searched for
 * outwards from the asking object; later names must be direct children of the step before. Two
 * equally good matches are an error, not a silent choice. An object can be found by name once it
 * has been added.
 */
#include "engine/data/Paths.h"

#include <ranges>

#include "engine/data/Node.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The only candidate that passes the test, if there is one.
template <class Test>
SceneObject* only(const std::vector<SceneObject*>& candidates, const Node& path, Test test) {
    SceneObject* match = nullptr;
    for (SceneObject* candidate : candidates) {
        if (!test(*candidate)) continue;
        if (match) path.fail("'" + path.text() + "' could be " + match->path() + " or " + candidate->path());
        match = candidate;
    }
    return match;
}

// A top-level object counts even when switched off; one further down counts if its top-level
// object is switched on.
bool isOpenToAll(const SceneObject& object) {
    const SceneObject* top = &object;
    while (top->parent()) top = top->parent();
    return top == &object || top->switchedOn();
}

}  // namespace

void Paths::add(SceneObject& object) {
    if (!object.name().empty()) byName_[object.name()].push_back(&object);
}

SceneObject& Paths::follow(const Node& path, SceneObject& from) const {
    std::string_view rest = path.text();
    const bool absolute = rest.starts_with('/');
    if (absolute) rest.remove_prefix(1);

    // Null stands for the top of the scene.
    SceneObject* here = absolute ? nullptr : &from;
    bool first = !absolute;
    for (const auto letters : std::views::split(rest, '/')) {
        const std::string_view step(letters.begin(), letters.end());
        if (step == "..") {
            if (!here) path.fail("'" + path.text() + "' leaves the scene");
            here = here->parent();
        } else if (step != ".") {
            here = first ? nearest(step, from, path) : childOf(here, step, path);
            // A missing name must end the walk here, since null would send the next step to the
            // top of the scene.
            if (!here) break;
        }
        // `.` and `..` use up the first step too, so `./Lamp` finds a direct child and not the
        // nearest Lamp.
        first = false;
    }
    if (!here || rest.empty()) path.fail("there is no object '" + path.text() + "'");
    return *here;
}

SceneObject* Paths::nearest(std::string_view name, const SceneObject& from, const Node& path) const {
    const std::vector<SceneObject*>& candidates = named(name);
    // Widens by one ancestor at a time and stops at the smallest tree with a match, so a Lamp
    // nearby wins over one further off.
    for (const SceneObject* around = &from; around; around = around->parent()) {
        const auto isInside = [&](const SceneObject& candidate) { return candidate.isWithin(*around); };
        if (SceneObject* match = only(candidates, path, isInside)) return match;
    }
    return only(candidates, path, isOpenToAll);
}

SceneObject* Paths::childOf(const SceneObject* parent, std::string_view name, const Node& path) const {
    return only(named(name), path,
                [&](const SceneObject& candidate) { return candidate.parent() == parent; });
}

const std::vector<SceneObject*>& Paths::named(std::string_view name) const {
    static const std::vector<SceneObject*> kNone;
    const auto found = byName_.find(name);
    return found == byName_.end() ? kNone : found->second;
}

}  // namespace engine
