/*
 * Drives the game's menus, rooms and inventory by the names of its objects, components and calls.
 * State is read as text through watch, and the waits poll that text until the game is where it
 * should be or the time runs out, when they fail with what they last saw. To get into a room,
 * progress is saved before the game loads, startPlaying taps through the menu, and awaitRoom or
 * awaitScene then waits for play to begin.
 */
#include "playtest/play/GameHabits.h"

#include <algorithm>

#include "engine/input/Bindings.h"
#include "engine/services/Services.h"
#include "playtest/Failure.h"
#include "playtest/script/Words.h"

namespace playtest {
namespace {

using engine::SceneObject;
using engine::World;

constexpr float kLongestWait = 30;

/// Empty while no such component is active.
std::string watch(const World& world, const char* type, const char* field) {
    const auto components = activeComponents(world, type);
    return components.empty() ? "" : fieldOf(*components.front(), field);
}

// A missing object, a missing Image and a disabled Image all count as no curtain.
bool isCurtainUp(const World& world) {
    const auto curtain = world.find("Loading");
    const engine::Component* image = curtain ? componentOn(*curtain, "Image") : nullptr;
    return image && image->enabled();
}

bool clicks(const SceneObject& button, std::string_view call) {
    const auto* bindings = button.tryGet<engine::Bindings>();
    return bindings && bindings->makes(call);
}

/// Taps the button that makes this call, once one can be touched.
void tapButton(Player& player, std::string_view call) {
    // Set by the search below and kept as a path, so that the button is looked up afresh when it
    // is tapped. If several buttons make the call, the last one that can be touched is taken.
    std::string path;
    const auto found = [&] {
        for (const SceneObject* target : player.sight.targets()) {
            if (clicks(*target, call) && player.sight.touchPixel(*target)) path = target->path();
        }
        return !path.empty();
    };
    if (!player.session.waitUntil(found, kLongestWait / 2, 6)) {
        fail("no button for {} can be touched; ImageFade.State is \"{}\"", call,
             watch(player.session.world(), "ImageFade", "State"));
    }
    player.tap(player.reach(path).pixel);
}

}  // namespace

// Reads the list of rooms from a world with a silent log, which is dropped on return. Places count
// from zero: in a list \"A,B,C\" the room C is 2. The name must match an entry exactly.
int roomIndex(const engine::DataFolder& data, const engine::GameFile& game, const std::string& room) {
    if (!game.scenes.contains(kGameScene)) fail("the game '{}' has no rooms", game.name);
    engine::Services services;
    services.log.sink = [](engine::Log::Level, std::string_view) {};
    World world(data, game, services);
    world.loadScene(kGameScene);

    const std::string all = watch(world, "ImageFade", "Boxes");
    const std::vector<std::string> rooms = split(all, ',');
    const auto found = std::ranges::find(rooms, room);
    if (found == rooms.end()) fail("there is no room '{}' in ImageFade.Boxes, which is [{}]", room, all);
    return static_cast<int>(found - rooms.begin());
}

// Takes the index as roomIndex gives it, from zero. It must be written before the game reads its
// save, as the bench does before it makes its world.
void saveProgress(engine::Preferences& save, int roomIndex) {
    save.setInt("Privacy", 1);
    save.setInt("CurrentRoom", roomIndex);
}

void saveShadows(engine::Preferences& save) { save.setInt("RTS", 1); }

// Does nothing if the room scene is up already. It returns after the tap without waiting for the
// room, which is left to awaitRoom.
void startPlaying(Player& player) {
    const World& world = player.session.world();
    if (world.sceneName() == kGameScene) return;
    // The game never takes Kazakh from the system, so a player who reads it picks it in the settings.
    if (world.services().device.language == "kk") {
        for (const char* button : {"SettingsButton", "KazakhButton"}) player.tap(player.reach(button).pixel);
        tapButton(player, "HideSettings main");
    }
    player.tap(player.reach("StartButton").pixel);
}

void awaitRoom(Player& player, const std::string& room) {
    const World& world = player.session.world();
    // Names the first thing that still stands in the way, or gives an empty string when play can
    // begin. The wait and the failure message share it, so the message tells what was wrong when
    // time ran out.
    const auto obstacle = [&]() -> std::string {
        const auto levels = world.tagged("Level");
        if (world.sceneName() != kGameScene) return "the scene is " + world.sceneName();
        if (levels.empty()) return "no object tagged Level is active";
        if (levels.back()->name() != room) return "the active room is " + levels.back()->name();
        if (isCurtainUp(world)) return "the loading screen is up";
        const std::string state = watch(world, "ImageFade", "State");
        return state.find("MAIN") == state.npos ? "ImageFade.State is " + state : "";
    };
    if (!player.session.waitUntil([&] { return obstacle().empty(); }, kLongestWait)) {
        fail("play did not begin in '{}': {}", room, obstacle());
    }
    player.waitForView();
}

// Looks at the scene's name and the curtain alone, with no check of a Level object or of
// ImageFade.State as awaitRoom has.
void awaitScene(Player& player, const std::string& scene) {
    const World& world = player.session.world();
    const auto ready = [&] { return world.sceneName() == scene && !isCurtainUp(world); };
    if (!player.session.waitUntil(ready, kLongestWait)) {
        fail("play did not begin in '{}': the scene is {}", scene, world.sceneName());
    }
    player.waitForView();
}

Objects heldItems(const World& world) {
    Objects icons;
    for (const engine::Component* slot : activeComponents(world, "DragAndDrop")) {
        // Slots with \"item\" in their name are passed over; the match minds upper and lower case.
        if (slot->object().name().find("item") == std::string::npos) icons.push_back(&slot->object());
    }
    return icons;
}

// The order matters: the item must be held, then its notice is closed, then the drawer is opened,
// and only then is the icon looked for in the panel.
void useItem(Player& player, const std::string& item, const std::string& slot) {
    const World& world = player.session.world();
    const auto held = [&] {
        return std::ranges::count(split(watch(world, "InventoryScript", "Inventory"), ','), item);
    };
    if (!player.session.waitUntil(held, 5)) {
        fail("'{}' is not in the inventory, which is [{}]", item,
             watch(world, "InventoryScript", "Inventory"));
    }
    if (watch(world, "ImageFade", "State") == "ITEM") tapButton(player, "OnButtonClick CLOSE_ITEM");
    if (watch(world, "InventoryScript", "InvOpened") != "true") tapButton(player, "HideInventoryButton");

    const std::string icon = watch(world, "InventoryScript", "InvPanel") + "/" + item;
    // The icon must be within reach before the slot's place is read. Its own pixel is then taken
    // again for the drag, in case reaching the slot has moved things.
    player.reach(icon);
    const Vec2 goal = player.reach(slot).pixel;
    player.drag(player.reach(icon).pixel, goal, 0.4f);
}

// The monkey leaves these buttons out of its picks, so a new way of leaving a room has to be added
// to this list.
bool leavesRoom(const SceneObject& button) {
    constexpr std::string_view kCalls[] = {"OnButtonClick RELOAD",  "OnButtonClick EXIT_FINAL",
                                           "OnButtonClick EXIT_GC", "OnButtonClick NEXT",
                                           "FinalButton",           "ToMainMenu",
                                           "HideExit exit",         "SceneLink.follow"};
    if (button.name() == "YesBut") return true;  // The older menu quits by a thing, not by a button.
    return std::ranges::any_of(kCalls, [&](std::string_view call) { return clicks(button, call); });
}

}  // namespace playtest
