/*
 * Registers Sprite, reads its fields and works out how large its picture is drawn.
 */
#include "engine/visual/Sprite.h"

#include <algorithm>

#include "engine/data/Registration.h"

namespace engine {

const Registration<Sprite> kSprite("Sprite");

Vec2 Sprite::drawnSize() const {
    constexpr float kUnitsPerPixel = 0.01f;
    if (!picture) return Vec2(0);
    if (!size) return picture->size * kUnitsPerPixel;
    const Vec2 fit = *size / picture->size;
    // The smaller ratio keeps the proportions and fits both sides: 200 by 100 pixels in a box of 1
    // by 1 gives 1 by 0.5.
    return picture->size * std::min(fit.x, fit.y);
}

void Sprite::describe(Schema<Sprite>& schema) {
    schema.field("picture", &Sprite::picture).field("color", &Sprite::color).field("size", &Sprite::size);
    schema.field("order", &Sprite::order).field("additive", &Sprite::additive);
    schema.field("facesCamera", &Sprite::facesCamera).field("disintegration", &Sprite::disintegration);
    schema.field("disintegrates", &Sprite::disintegrates).field("emberColor", &Sprite::emberColor);
}

}  // namespace engine
