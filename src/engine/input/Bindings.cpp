/*
 * Performs the calls that an object's data lists for its pointer events. The schema gets one key
 * for each kind of event, and its reader fills the slot of that kind. An event then performs its
 * slot's calls in order.
 */
#include "engine/input/Bindings.h"

#include <algorithm>
#include <ranges>

#include "engine/data/Registration.h"

namespace engine {

const Registration<Bindings> kBindings("Bindings");

void Bindings::describe(Schema<Bindings>& schema) {
    using enum PointerEvent::Kind;
    constexpr std::pair<const char*, PointerEvent::Kind> kEvents[] = {
        {"press", Press},     {"release", Release}, {"click", Click}, {"drag", Drag},
        {"dragEnd", DragEnd}, {"enter", Enter},     {"exit", Exit},
    };
    for (const auto& event : kEvents) {
        schema.custom(event.first, [kind = event.second](Bindings& self, const Node& node, Reading& reading) {
            // The enumerator is the index, so a new kind needs a larger array.
            read(node, reading, self.calls_.at(static_cast<std::size_t>(kind)));
        });
    }
}

void Bindings::onPointer(const PointerEvent& event) {
    for (const BoundCall& call : calls_.at(static_cast<std::size_t>(event.kind))) call.perform(world());
}

bool Bindings::makes(std::string_view call) const {
    // "open door" matches both "open door" and "open".
    return std::ranges::any_of(calls_ | std::views::join, [&](const BoundCall& bound) {
        return bound.text == call || bound.text.substr(0, bound.text.find(' ')) == call;
    });
}

}  // namespace engine
