/*
 * Steps the encoder's wheels of symbols with arrow buttons and joins the chosen symbols into Code
 * with the encode button. ArrowControl tells the buttons apart by object name, and turnWheel keeps
 * a wheel's position, its shown text and its entry in `code` in step. CheckErrorState and
 * CheckMesState pick the message to show; neither does anything until ProgerConnected is set.
 */
#include "puzzles/encoders/CardEncoder.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "puzzles/mechanics/PressTween.h"

namespace puzzles {
namespace {

// In wheel order: the first wheel takes its symbols from AlphaBet, the others from Nums.
constexpr const char* kPositions[] = {"alphaPos", "num1Pos", "num2Pos", "num3Pos"};

constexpr PressTween kArrowStroke{
    .property = PressTween::Property::Scale, .pressed = {0.5f, 0.5f, 0.5f}, .rest = {1, 1, 1}, .time = 0.1f};
constexpr PressTween kEncodeStroke{.property = PressTween::Property::Scale,
                                   .pressed = {0.0069f, 0.002f, 0.018f},
                                   .rest = {0.01f, 0.003f, 0.026f},
                                   .time = 0.1f};

}  // namespace

const engine::Registration<CardEncoder> kCardEncoder("CardEncoder");

void CardEncoder::describe(engine::Schema<CardEncoder>& schema) {
    using S = CardEncoder;
    schema.field("AlphaBet", &S::AlphaBet).field("Nums", &S::Nums).required("values", &S::values);
    schema.required("code", &S::code);
    for (int wheel = 0; wheel < kWheels; ++wheel) {
        // The index is captured by value, so each reader keeps its own wheel after the loop has
        // moved on.
        schema.custom(kPositions[wheel],
                      [wheel](S& self, const engine::Node& node, engine::Reading& reading) {
                          read(node, reading, self.positions_[wheel]);
                      });
    }
    schema.required("message", &S::message).required("Messages", &S::Messages);
    schema.required("GreenFont", &S::GreenFont)
        .required("RedFont", &S::RedFont)
        .required("BlackFont", &S::BlackFont);
    schema.watch("Code", &S::Code).watch("CardInserted", &S::CardInserted);
    schema.method("ArrowControl", &S::ArrowControl);
    schema.check([](const S& encoder, const engine::Node& node) {
        // turnWheel takes a remainder by the number of symbols, which an empty string would make a
        // division by zero.
        if (encoder.AlphaBet.empty() || encoder.Nums.empty()) node.fail("a wheel needs symbols");
        for (int wheel = 0; wheel < kWheels; ++wheel) {
            const std::size_t symbols = (wheel == 0 ? encoder.AlphaBet : encoder.Nums).size();
            // The cast turns a negative position into a huge one, so this one comparison rejects
            // both ends.
            if (static_cast<std::size_t>(encoder.positions_[wheel]) >= symbols) {
                node.at(kPositions[wheel]).fail("beyond the wheel's symbols");
            }
        }
    });
}

void CardEncoder::ArrowControl(engine::SceneObject& arrow) {
    for (int wheel = 0; wheel < kWheels; ++wheel) {
        // Names count from 1 and wheels from 0: "arr_u_1" steps wheel 0 forward.
        if (arrow.name() == "arr_u_" + std::to_string(wheel + 1)) turnWheel(wheel, 1);
        if (arrow.name() == "arr_d_" + std::to_string(wheel + 1)) turnWheel(wheel, -1);
    }
    const bool encode = arrow.name() == "EncodeButton";
    if (encode) CheckErrorState();
    (encode ? kEncodeStroke : kArrowStroke).press(*this, arrow);
    engine::playSound(object());
}

void CardEncoder::turnWheel(int wheel, int steps) {
    const std::string& symbols = wheel == 0 ? AlphaBet : Nums;
    const int count = static_cast<int>(symbols.size());
    // Adding the count first keeps a backward step from going negative: with 10 symbols, stepping
    // back from 0 gives 9, and stepping on from 9 gives 0.
    positions_[wheel] = (positions_[wheel] + steps + count) % count;
    values[wheel]->text = symbols[positions_[wheel]];
    // Only the turned wheel's entry is refreshed. An untouched wheel keeps the entry it was loaded
    // with, so position, text and `code` have to agree in the data.
    code[wheel] = values[wheel]->text;
}

void CardEncoder::CheckErrorState() {
    if (!ProgerConnected) return;
    // Without a card the earlier Code is left as it was.
    if (!CardInserted) return show(NoCard, RedFont);
    show(Encoded, GreenFont);
    // Emptied first, so that encoding again replaces the code and does not lengthen it.
    Code.clear();
    for (const std::string& symbol : code) Code += symbol;
}

void CardEncoder::CheckMesState() {
    // Shows the state only; unlike CheckErrorState, it never touches Code.
    if (ProgerConnected) CardInserted ? show(Ready, BlackFont) : show(NoCard, RedFont);
}

void CardEncoder::show(Status status, engine::Color font) {
    // The status is used directly as an index, so Messages must follow the order of Status.
    message->text = Messages[status];
    message->color = font;
}

}  // namespace puzzles
