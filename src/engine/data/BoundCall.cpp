/*
 * Turns the scene data's call entries into functions that run later against a World. `read` hands
 * each entry to `readCall`, which deals with showing and hiding itself and leaves the rest to
 * `readMethodCall`. Component type, method and argument are settled while reading, so a mistake
 * there is reported at the line of the data. With the key "find" the object alone is left open
 * until the call is performed.
 */
#include "engine/data/BoundCall.h"

#include "engine/data/ComponentType.h"
#include "engine/data/Description.h"
#include "engine/data/Values.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Takes the part after the last dot off the end of `text`.
std::string takeLastWord(std::string& text) {
    // Without a dot, `npos + 1` wraps to 0, so the whole text is the word and `text` ends up
    // empty.
    const std::size_t dot = text.rfind('.');
    const std::string word = text.substr(dot + 1);
    text.resize(dot == std::string::npos ? 0 : dot);
    return word;
}

// Takes the first match. `ComponentType::of` goes by the exact class, so a component derived from
// the wanted class does not count.
Component* componentOfType(const SceneObject& object, const ComponentType& type) {
    for (const auto& component : object.components()) {
        if (ComponentType::of(*component) == &type) return component.get();
    }
    return nullptr;
}

// The method's parameter kind picks the conversion, not the look of the written value: 2 becomes
// "2" for a text and 2.0 for a number.
Argument readArgument(const Node& call, const Description::Method& method, Reading& reading) {
    switch (method.parameter) {
        case Argument::Kind::Whole: return call.at("with").integer();
        case Argument::Kind::Number: return static_cast<float>(call.at("with").number());
        case Argument::Kind::Flag: return call.at("with").boolean();
        case Argument::Kind::Text: return call.at("with").text();
        case Argument::Kind::Object: return reading.object(call.at("with"));
        case Argument::Kind::None: break;
    }
    // A bare "with" key with nothing behind it is refused as well, since `find` still returns its
    // node.
    if (const Node* argument = call.find("with"))
        argument->fail(std::string(method.name) + " takes no argument");
    return {};
}

BoundCall readMethodCall(const Node& call, Reading& reading) {
    const Node& written = call.at("call");
    std::string path = written.text();
    // The path is eaten from the end: "lamp.Light.dim" gives "dim", then "Light", and leaves
    // "lamp" as the object.
    const std::string methodName = takeLastWord(path);
    const std::string typeName = takeLastWord(path);

    const ComponentType* type = ComponentType::named(typeName);
    if (!type) written.fail("unknown component '" + typeName + "' in '" + written.text() + "'");
    const Description::Method* method = type->description().method(methodName);
    if (!method) written.fail(typeName + " has no method '" + methodName + "'");
    const auto invoke = [method, argument = readArgument(call, *method, reading)](Component& target) {
        // `Description` wants the address of the whole object, which `dynamic_cast<void*>` yields
        // even if `Component` is not its first base.
        method->call(dynamic_cast<void*>(&target), argument);
    };

    const Node* with = call.find("with");
    const std::string text = with ? methodName + " " + with->text() : methodName;

    if (const Node* name = call.find("find")) {
        if (!path.empty()) written.fail("with 'find', write only Component.method");
        // The lookup is repeated at each call, so the name may belong to an object that did not
        // exist at load. Failure is therefore a `Fault` during play and not a `DataError`.
        return {[invoke, type, name = name->text()](World& world) {
                    const Ref<SceneObject> object = world.find(name);
                    Component* target = object ? componentOfType(*object, *type) : nullptr;
                    if (!target)
                        throw Fault("there is no active '" + name + "' with a " + std::string(type->name));
                    invoke(*target);
                },
                text};
    }
    // The path takes on the place of the call, so that an error about it names the right line.
    const SceneObject& object = reading.object(Node::scalar(written.where(), path.empty() ? "." : path));
    const Ref<Component> target = componentOfType(object, *type);
    if (!target) written.fail(object.path() + " has no " + typeName);
    return {[invoke, target](World&) { invoke(*target); }, text};
}

}  // namespace

BoundCall readCall(const Node& node, Reading& reading) {
    for (const bool on : {true, false}) {
        const std::string_view key = on ? "show" : "hide";
        const Node* path = node.find(key);
        if (!path) continue;
        // Having both "show" and "hide" fails here, because only the key that was found is
        // allowed.
        node.allowOnly({key, "time"});
        return {[target = Ref(reading.object(*path)), on](World&) { target->setActive(on); }};
    }
    node.allowOnly({"call", "with", "find", "time"});
    return readMethodCall(node, reading);
}

void read(const Node& node, Reading& reading, std::vector<BoundCall>& calls) {
    // A lone call is viewed as a list of one. New calls go behind those already in `calls`.
    for (const Node& call : node.isList() ? node.items() : std::span(&node, 1)) {
        if (const Node* time = call.find("time")) time->fail("only the events of a clip have a time");
        calls.push_back(readCall(call, reading));
    }
}

}  // namespace engine
