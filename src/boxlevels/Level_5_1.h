#pragma once

#include <array>

#include "boxlevels/shape/BoxLevel.h"

namespace boxlevels {

/// "box_electrode": three electrodes in a compass of sockets light the beams that power the nixie board.
class Level_5_1 : public BoxLevel {
public:
    // The board's two codes set these.
    bool DoorOpened = false;
    bool KeeperOpened = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void CheckItemAndSlot(const std::string& Item);
    void SendHint(int id) { setHint(id); }
    void BoxPreOpen();
    void BoxOpen();

    static void describe(engine::Schema<Level_5_1>& schema);

private:
    static constexpr int kSocketCount = 8;

    void start() override { SendHint(64_label); }
    void update() override;

    Object electrodeOf(std::string_view item) const;
    void checkBeam(int socket, const std::string& electrode);
    void RemoveFromSlot(std::string_view electrode);

    Object RedElectrode, GreenElectrode, BlueElectrode;
    std::array<Object, 3> lightBeams;  ///< Red to green, red to blue, green to blue.
    /// The sockets, clockwise from north, and the item that each holds.
    std::array<Object, kSocketCount> nodesObj;
    std::array<std::string, kSocketCount> nodes;
    Object NixiesScr;
    Object FocusFront, FocusBack, FocusUp, FocusLeft, FocusRight;
    Object FocusHint1;  ///< Behind the wire door.
    Object FocusHint2;
    Object LampItem;
    Object Krishka, Krishka2;
};

}  // namespace boxlevels
