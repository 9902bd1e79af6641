/*
 * Moves a released object into the inventory under its own name, then switches it off and plays a
 * sound from the GUI's object.
 */
#include "shell/PickItem.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"

namespace shell {

const engine::Registration<PickItem> kPickItem("PickItem");

void PickItem::describe(engine::Schema<PickItem>& schema) { schema.ignores({"Inventory", "GUI"}); }

void PickItem::onRelease() {
    const ImageFade& controller = gui(world());
    // Play is tested first, so outside it the inventory is not touched; both refusals leave the
    // object where it is.
    if (!controller.inPlay() || !inventory(world()).PutItemToInventory(object().name(), true)) {
        log("InventoryFull");
        return;
    }
    object().setActive(false);
    engine::playSound(controller.object());
}

}  // namespace shell
