#include "puzzles/slides/book_y_axis.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/visual/Sprite.h"
#include "rooms/Door_L8.h"

namespace puzzles {

const engine::Registration<book_y_axis> kBook_y_axis("book_y_axis");

void book_y_axis::describe(engine::Schema<book_y_axis>& schema) { describeDrag(schema, "minY", "maxY"); }

void book_y_axis::report(engine::SceneObject& sensor, bool enter) {
    // Its number follows the word, so a name that only has the word somewhere inside is no sensor.
    constexpr std::string_view kPrefix = "sensor";
    if (!sensor.name().starts_with(kPrefix)) return;
    sensor.get<engine::Sprite>().color = enter ? engine::kCyan : engine::kBlack;
    if (enter) engine::playSound(object());
    named("L8").get<rooms::Door_L8>().checkBookCode(std::stoi(sensor.name().substr(kPrefix.size(), 2)),
                                                    enter);
}

}  // namespace puzzles
