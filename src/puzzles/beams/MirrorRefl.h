#pragma once

#include <string>
#include <vector>

#include "engine/visual/Material.h"
#include "puzzles/mechanics/HoldTimer.h"
#include "puzzles/mechanics/PointerDeltaDrag.h"

namespace puzzles {

/// The last puzzle: a mirror on a stand, dragged until its beam rests on the receiver. That lights the
/// glyphs, which in the right order open the last door and end the game.
class MirrorRefl : public PointerDeltaDrag {
public:
    void GlyphPress(engine::SceneObject& glyph);

    static void describe(engine::Schema<MirrorRefl>& schema);

private:
    using Object = engine::Ref<engine::SceneObject>;

    void onDrag() override;
    void update() override;

    engine::Routine TestLights();
    void showGlyph(const engine::SceneObject& glyph, bool lit) const;
    void finish();
    void DoorOpen();
    void GameOver();

    Travel tilt_;
    Object Mirror;
    Object zaec;  ///< The spot of light where the beam lands.
    Object Arc;   ///< Sounds as the glyphs light up.
    Object Door;
    std::vector<Object> glyphs;
    std::vector<engine::SharedMaterial> colorMats;  ///< Dark, then lit.
    std::string rightCode;
    std::string CurrentCode;
    /// On for as long as the beam stays on the receiver.
    HoldTimer lightTesting;
};

}  // namespace puzzles
