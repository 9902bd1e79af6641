/*
 * Registers Line as a component and ties the keys of scene data to its members; none of them is
 * required.
 */
#include "engine/visual/Line.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<Line> kLine("Line");

void Line::describe(Schema<Line>& schema) {
    schema.field("points", &Line::points).field("local", &Line::local).field("material", &Line::material);
    schema.field("startColor", &Line::startColor).field("endColor", &Line::endColor);
    schema.field("startWidth", &Line::startWidth).field("endWidth", &Line::endWidth);
}

}  // namespace engine
