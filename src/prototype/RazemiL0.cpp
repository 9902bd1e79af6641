/*
 * Lets the player join sockets into a path of three and shows the result on the lamps. Each press
 * does one thing at most: it adds a socket or, once the path is full, clears the board. Selecting
 * switches on the trace between neighbouring sockets, and the lamps are worked out anew each frame
 * from the traces that are on. The winning pair shows the code object and powers the hidden box.
 */
#include "prototype/RazemiL0.h"

#include <algorithm>

#include "engine/data/Registration.h"
#include "engine/input/Input.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Mesh.h"
#include "prototype/HiboxL0.h"
#include "puzzles/mechanics/PickTappedObject.h"

namespace prototype {
namespace {

constexpr std::size_t kPathLength = 3;

// Each pair has the smaller name first, and its index is that of the trace in `tracers`. The pairs
// raz1 with raz3 and raz2 with raz4 have no trace.
constexpr std::pair<std::string_view, std::string_view> kTraces[] = {
    {"raz1", "raz2"}, {"raz1", "raz4"}, {"raz1", "raz5"}, {"raz2", "raz3"},
    {"raz2", "raz5"}, {"raz3", "raz4"}, {"raz3", "raz5"}, {"raz4", "raz5"},
};

/// What the bar shows for two traces.
struct Pattern {
    // Indices into `tracers`. The winning 5 and 6 are raz3 to raz4 and raz3 to raz5, so raz3 is
    // the middle of that path.
    int first, second;
    std::string_view lamps;
};

// The first is the winning path.
constexpr Pattern kPatterns[] = {
    {5, 6, "*****"}, {7, 4, "**.**"}, {2, 7, "**.**"}, {1, 7, "**.**"}, {1, 2, "**.**"}, {3, 5, "****."},
    {0, 1, "**.*."}, {0, 3, "***.."}, {1, 5, "****."}, {2, 6, "***.*"}, {3, 6, "***.*"}, {3, 4, "***.*"},
    {6, 4, "***.*"}, {0, 4, "**..*"}, {0, 2, "**..*"}, {4, 2, "**..*"},
};

}  // namespace

const engine::Registration<RazemiL0> kRazemiL0("RazemiL0");

void RazemiL0::describe(engine::Schema<RazemiL0>& schema) {
    using S = RazemiL0;
    schema.required("razemi", &S::razemi).required("shtekery", &S::shtekery).required("tracers", &S::tracers);
    schema.required("lamps", &S::lamps).required("powerMats", &S::powerMats).required("codeObj", &S::codeObj);
    schema.watch("nodes", &S::nodes);
}

void RazemiL0::update() {
    // The release is handled first, so the next press starts afresh. A refused socket does not set
    // the flag, so the same press can still move on to another one.
    if (input().pointerReleased()) nodeSelected = false;
    showLamps();
    if (!input().pointerHeld() || nodeSelected) return;
    engine::SceneObject* hit = puzzles::objectUnderPointer(world());
    if (!hit || hit->name().find("raz") == std::string::npos) return;
    nodes.size() < kPathLength ? select(*hit) : clear();
}

void RazemiL0::showLamps() {
    const auto found = std::ranges::find_if(kPatterns, [&](const Pattern& pattern) {
        return tracers[pattern.first]->switchedOn() && tracers[pattern.second]->switchedOn();
    });
    // With fewer than two traces on, no pattern fits: the lamps go dark and their children are
    // switched off.
    const bool none = found == std::end(kPatterns);
    const bool won = found == std::begin(kPatterns);
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        // `none` is tested first, because `found` then points past the table and must not be read.
        lamps[i]->get<engine::Mesh>().setMaterial(powerMats[!none && found->lamps[i] == '*']);
        if (won || none) lamps[i]->child(0).setActive(won);
    }
    if (!won) return;
    codeObj->setActive(true);
    // Nothing here takes the power back, so it stays on after the path is cleared.
    named("hidBox1").get<HiboxL0>().powered = true;
}

void RazemiL0::select(engine::SceneObject& nodeObj) {
    if (nodeObj.parent() != &object() || refuses(nodeObj)) return;
    if (!nodes.empty()) {
        // Sorting the names makes the direction of the path irrelevant: raz5 then raz3 still finds
        // trace 6.
        const std::pair ends = std::minmax(nodes.back()->name(), nodeObj.name());
        for (std::size_t i = 0; i < tracers.size(); ++i) {
            if (kTraces[i].first == ends.first && kTraces[i].second == ends.second)
                tracers[i]->setActive(true);
        }
    }
    // Added only after the trace is found, since `nodes.back()` above must still be the previous
    // socket.
    nodes.emplace_back(nodeObj);
    engine::playSound(object());
    nodeObj.childNamed("sh")->setActive(true);
    nodeSelected = true;
}

bool RazemiL0::refuses(const engine::SceneObject& socket) const {
    if (std::ranges::any_of(nodes, [&](const Object& node) { return node.get() == &socket; })) return true;
    // The third socket may not lie across the board from the second.
    for (int i = 0; i < 4 && nodes.size() == 2; ++i) {
        // Sockets 0 to 3 form the opposite pairs 0 and 2, 1 and 3. If the second is 1, socket 3 is
        // refused, as (3 + 2) % 4 = 1. The last socket has no opposite.
        if (razemi[i].get() == &socket && razemi[(i + 2) % 4].get() == nodes[1].get()) return true;
    }
    return false;
}

void RazemiL0::clear() {
    nodes.clear();
    for (const Object& plug : shtekery) plug->setActive(false);
    for (const Object& trace : tracers) trace->setActive(false);
    // Without this, the press that clears the board would start a new path in the next frame.
    nodeSelected = true;
}

}  // namespace prototype
