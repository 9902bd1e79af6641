/*
 * Passes a release of the button on to PressOnBut() of the level that the name of Box selects;
 * names other than "b1" and "b2" do nothing.
 */
#include "boxlevels/OneClickButton.h"

#include "boxlevels/Level_1.h"
#include "boxlevels/Level_2.h"
#include "engine/data/Registration.h"

namespace boxlevels {

const engine::Registration<OneClickButton> kOneClickButton("OneClickButton");

void OneClickButton::describe(engine::Schema<OneClickButton>& schema) {
    schema.required("Box", &OneClickButton::Box);
}

void OneClickButton::onRelease() {
    if (Box->name() == "b1") Box->get<Level_1>().PressOnBut();
    if (Box->name() == "b2") Box->get<Level_2>().PressOnBut();
}

}  // namespace boxlevels
