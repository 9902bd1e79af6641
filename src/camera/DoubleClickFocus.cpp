/*
 * Pairs releases into double taps by counting steps between them, then sends FocusOnElement to Box
 * with the spot, or with its own object if no spot is set.
 */
#include "camera/DoubleClickFocus.h"

#include "engine/data/Registration.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace camera {
namespace {

constexpr float kLongestGap = 0.3f;

}  // namespace

const engine::Registration<DoubleClickFocus> kDoubleClickFocus("DoubleClickFocus");

void DoubleClickFocus::describe(engine::Schema<DoubleClickFocus>& schema) {
    schema.required("Box", &DoubleClickFocus::Box).method("OnDoubleClick", &DoubleClickFocus::OnDoubleClick);
    schema.field("spot", &DoubleClickFocus::spot);
}

void DoubleClickFocus::onRelease() {
    const engine::Steps now = world().steps();
    if (now - doubleClickStart < engine::stepsFor(kLongestGap)) {
        OnDoubleClick();
        // Dated before step 0, so a third quick tap starts a new pair instead of firing again.
        doubleClickStart = -engine::stepsFor(1);
    } else {
        // A late tap becomes the first of the next pair: with taps at 5.0, 5.4 and 5.6 s, the last
        // two match.
        doubleClickStart = now;
    }
}

void DoubleClickFocus::OnDoubleClick() {
    if (spot && !spot->get<engine::BoxCollider>().enabled()) return;
    log("Double Clicked!");
    Box->send("FocusOnElement", spot ? *spot : object());
}

}  // namespace camera
