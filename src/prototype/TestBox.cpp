/*
 * Offers the four side spots to the player for as long as the box is in the overview, and frames
 * the one that is chosen. The name of the chosen object, not its place among the fields, decides
 * the camera angle.
 */
#include "prototype/TestBox.h"

#include "camera/VeskOrbitCam.h"
#include "engine/data/Registration.h"

namespace prototype {

const engine::Registration<TestBox> kTestBox("TestBox");

void TestBox::describe(engine::Schema<TestBox>& schema) {
    using S = TestBox;
    schema.required("Focus0", &S::Focus0).required("Focus90", &S::Focus90);
    schema.required("Focus180", &S::Focus180).required("Focus270", &S::Focus270);
    schema.watch("CurrentFocus", &S::CurrentFocus).method("FocusOnElement", &S::FocusOnElement);
    schema.method("unFocus", &S::unFocus).method("EnableBoxCollider", &S::EnableBoxCollider);
    schema.method("DisableBoxCollider", &S::DisableBoxCollider);
    // A box's flags and opening, which this one never uses.
    schema.ignores({"butPressed", "butReleased", "boxPreOpened", "boxOpened", "BoxPreOpen", "BoxOpen"});
}

void TestBox::update() {
    copyFocus();
    if (inOverview()) offer({Focus0, Focus90, Focus180, Focus270});
}

void TestBox::FocusOnElement(engine::SceneObject& Focus) {
    CurrentFocus = Focus.name();
    DisableBoxCollider(Focus);
    for (int side : {0, 90, 180, 270}) {
        // The number in the name gives the yaw, 5 degrees off square: "focus_90" is framed at 95.
        // A name that matches none of the four still becomes the current focus, but is not framed
        // here.
        if (CurrentFocus == "focus_" + std::to_string(side))
            frame(Focus, {.zoom = 1, .yaw = side + 5.f, .pitch = 10});
    }
    // The other sides keep the camera at the overview's least distance.
    if (CurrentFocus == "focus_0") camera::orbitCamera(world()).SetMinZoom(1);
}

}  // namespace prototype
