/*
 * Looks up an address under the key `setting`, deactivates its object at the start if that is
 * empty, and passes it to the shell's loader on open().
 */
#include "glue/LinkControl.h"

#include "engine/data/GameFile.h"
#include "engine/data/Registration.h"
#include "engine/scene/World.h"
#include "shell/Loading.h"

namespace glue {

const engine::Registration<LinkControl> kLinkControl("LinkControl");

void LinkControl::describe(engine::Schema<LinkControl>& schema) {
    schema.required("setting", &LinkControl::setting).method("open", &LinkControl::open);
}

// Tested once, at the start, whereas open() reads the setting anew.
void LinkControl::start() { object().setActive(!address().empty()); }

void LinkControl::open() { shell::loader(world()).OpenLink(address()); }

std::string LinkControl::address() const { return world().game().setting(setting); }

}  // namespace glue
