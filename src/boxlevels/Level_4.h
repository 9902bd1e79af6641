#pragma once

#include "boxlevels/shape/BoxLevel.h"
#include "engine/visual/Material.h"

namespace boxlevels {

/// "b5", the compass box: its latch moves only while a magnet holds the compass arrow in the mark.
class Level_4 : public BoxLevel {
public:
    /// The arrow stands in the mark.
    bool lockActive = false;

    void FocusOnElement(engine::SceneObject& Focus);
    void Focus();
    void CheckItemAndSlot(const std::string& Item);
    void SendHint(int id) { setHint(id); }
    void BoxPreOpen();
    void BoxOpen();

    static void describe(engine::Schema<Level_4>& schema);

private:
    void start() override { setHint(61_label); }
    void update() override;

    void offerParts();
    /// Fades the two parts of a mesh in or out.
    engine::Routine fadeInAndOut(engine::SceneObject& casing, bool fadeIn, float duration);

    Object Magnet;
    Object MagnetMats;  ///< The magnet's casing, a mesh of two parts.
    engine::SharedMaterial Semi1, Semi2;
    Object Arrow, Lock;
    Object Krishka;  ///< The lid.
    Object bElect;   ///< What lies inside.
    Object FocusLock, FocusUp, FocusKrishka;

    /// The casing has been faded out.
    bool opened = false;
};

}  // namespace boxlevels
