#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/visual/TextMesh.h"

namespace puzzles {

/// The card programmer's screen: a letter and three digits, dialled with arrows and written to a card.
class CardEncoder : public engine::Component {
public:
    bool ProgerConnected = false;
    bool CardInserted = false;
    /// What was written last. It stays when the card is taken out.
    std::string Code;

    /// A press on "arr_u_N" or "arr_d_N", for the wheels 1 to 4, or on "EncodeButton".
    void ArrowControl(engine::SceneObject& arrow);
    /// Writes the card, if there is one.
    void CheckErrorState();
    /// Says whether there is a card to write.
    void CheckMesState();

    static void describe(engine::Schema<CardEncoder>& schema);

private:
    static constexpr int kWheels = 4;
    enum Status { Unplugged, NoCard, Ready, Encoded, Statuses };

    void turnWheel(int wheel, int steps);
    void show(Status status, engine::Color font);

    std::string AlphaBet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string Nums = "0123456789";
    /// Of the symbol that each wheel shows: `alphaPos`, `num1Pos`, `num2Pos` and `num3Pos`.
    std::array<int, kWheels> positions_{};
    std::array<engine::Ref<engine::TextMesh>, kWheels> values;
    /// What each wheel shows, as it will be written.
    std::array<std::string, kWheels> code;

    engine::Ref<engine::TextMesh> message;
    std::array<std::string, Statuses> Messages;
    engine::Color GreenFont, RedFont, BlackFont;
};

}  // namespace puzzles
