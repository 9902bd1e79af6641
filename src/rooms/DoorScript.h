#pragma once

#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace rooms {

/// A door or a lid that swings freely about the vertical when dragged sideways.
class DoorScript : public puzzles::PointerDeltaDrag {
public:
    /// While it is set, the door ignores the pointer.
    bool boxPreOpened = false;

    static void describe(engine::Schema<DoorScript>& schema);

private:
    void onPress() override;
    void onDrag() override;
};

}  // namespace rooms
