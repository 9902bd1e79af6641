/*
 * Draws a frame in three steps: arrange() picks the visible graphics and places them, compose()
 * turns them into quads and model inserts, and draw() puts both on the window in order. discard()
 * can take the place of draw() when nothing changed. Plain pointers into the world are held
 * between the steps, so its graphics must live until compose() and its models until draw().
 */
#include "host/render/ui/UiRenderer.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/math/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DebugLabel.h"
#include "engine/ui/ModelPreview.h"
#include "engine/ui/RawImage.h"
#include "host/render/ui/ImageQuads.h"
#include "host/render/ui/TextQuads.h"

namespace host {

using engine::Graphic;
using engine::Vec2;

namespace {

const Vec2 kScreen{engine::kScreenWidth, engine::kScreenHeight};
// Half a step of an 8-bit channel; a fainter alpha would round to nothing.
constexpr float kFaintest = 0.5f / 255;
constexpr float kRingSize = 56;
/// Room beyond a graphic's box for its shadow, and for letters that stand out of a text's box.
constexpr float kOverhang = 100;

/// Where it is drawn, shrunk and tinted within any of the buttons that are held down.
Placement placementOf(const Graphic& graphic, float density, std::span<const engine::Button* const> pressed) {
    // The axes carry turn and scale only; the position comes from center().
    Placement placement{graphic.center(), glm::mat2(graphic.object().matrix()),
                        engine::kWhite.withAlpha(graphic.color.a), density};
    for (const engine::Button* button : pressed) {
        if (!graphic.object().isWithin(button->object())) continue;
        const Vec2 middle = button->object().get<Graphic>().center();
        // Draws the graphic towards the button's middle: at a scale of 0.9, one 40 pixels away
        // ends up 36 away. Buttons within buttons multiply their scales, but the tint is that of
        // the last one in the list.
        placement.center = middle + (placement.center - middle) * button->pressedScale;
        placement.axes *= button->pressedScale;
        placement.tint = button->pressedTint.withAlpha(button->pressedTint.a * graphic.color.a);
    }
    return placement;
}

/// Whether nothing of it can show, as of a panel that waits beyond the screen's edge.
bool isOffScreen(const Graphic& graphic, const Placement& placement) {
    const Vec2 half = graphic.size / 2.f;
    // Half the upright box around the turned graphic. One of 200 by 100, turned by 90 degrees,
    // reaches 50 across and 100 up, plus the overhang.
    const Vec2 reach =
        glm::abs(placement.axes[0]) * half.x + glm::abs(placement.axes[1]) * half.y + kOverhang;
    return glm::any(glm::lessThan(placement.center + reach, Vec2(0))) ||
           glm::any(glm::greaterThan(placement.center - reach, kScreen));
}

}  // namespace

UiRenderer::UiRenderer(PictureCache& pictures, Typesetter& typesetter, ModelDrawer drawModel)
    : pictures_(pictures), typesetter_(typesetter), drawModel_(std::move(drawModel)) {}

void UiRenderer::arrange(const engine::World& world, Viewport viewport) {
    viewport_ = viewport;
    shown_.clear();
    hidesScene_ = false;
    std::vector<const engine::Button*> pressed;
    world.forEachLive<engine::Button>([&](const engine::Button& button) {
        if (button.isPressed()) pressed.push_back(&button);
    });
    for (const Graphic* graphic : engine::graphicsInOrder(world)) {
        // Skipped early, before the work of placing it.
        if (graphic->color.a < kFaintest || graphic->size.x <= 0 || graphic->size.y <= 0) continue;
        const Shown shown{graphic, placementOf(*graphic, density(), pressed)};
        // Placement::pixel() divides by the root of this determinant, so a graphic squashed flat
        // must go no further.
        if (glm::determinant(shown.placement.axes) == 0 || isOffScreen(*graphic, shown.placement)) continue;
        // Graphics come in drawing order, so an opaque one that fills the screen covers all those
        // gathered so far. Only it and what follows need drawing.
        if (fillsScreen(shown)) {
            shown_.clear();
            hidesScene_ = true;
        }
        shown_.push_back(shown);
    }
}

bool UiRenderer::compose(const engine::World& world, std::optional<Vec2> ring) {
    for (const Shown& shown : shown_) add(shown);
    addDebugLabels(world);
    if (ring) addRing(*ring);
    // A model that merely turns leaves the batch as it was, so the inserts are compared as well.
    return batch_.changed() || inserts_ != drawnInserts_;
}

void UiRenderer::draw() {
    int run = 0;
    for (const Insert& insert : inserts_) {
        // With inserts after runs 2 and 5 of 6, this draws runs 0 and 1, a model, runs 2 to 4, a
        // model, and leaves run 5 to finish(). Two models in a row give an empty range.
        batch_.draw(viewport_, run, insert.runsBefore);
        run = insert.runsBefore;
        drawModel_(*insert.model, insert.area, insert.turn);
    }
    batch_.finish(viewport_);
    drawnInserts_ = std::exchange(inserts_, {});
}

void UiRenderer::discard() {
    // What was drawn last is kept, so the next compose() still compares with what the window
    // shows.
    batch_.discard();
    inserts_.clear();
}

// Answers true only when sure, as a wrong yes would drop graphics that can be seen.
bool UiRenderer::fillsScreen(const Shown& shown) {
    const auto& [graphic, placement] = shown;
    const auto* image = dynamic_cast<const engine::Image*>(graphic);
    if (!image || image->keepAspect || !placement.isUpright()) return false;
    // The tint holds the graphic's own alpha, and that of any pressed button.
    if (std::min({placement.tint.a, image->gradient[0].a, image->gradient[1].a}) < 1) return false;

    // Taking the radius off each side leaves a rectangle that the rounded corners cannot cut into.
    // The absolute value allows for a mirrored image.
    const Vec2 solid = glm::abs(placement.axes * (image->size / 2.f - image->radius));
    // The distance to the farther edge on each axis: on a screen 400 wide, a centre at 100 needs
    // 300.
    const Vec2 needed = glm::max(placement.center, kScreen - placement.center);
    if (solid.x < needed.x || solid.y < needed.y) return false;
    return !image->sprite || pictures_.isOpaque(*image->sprite);
}

void UiRenderer::add(const Shown& shown) {
    const auto& [graphic, placement] = shown;
    if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
        addImage(batch_, *image, textureOf(image->sprite), placement);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
        addText(batch_, *text, typesetter_, placement);
    } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(graphic)) {
        // A raw image is drawn as an image with only a size, a colour and a texture of its own.
        engine::Image plain;
        plain.size = raw->size;
        plain.color = raw->color;
        addImage(batch_, plain, textureOf(raw->texture), placement);
    } else if (const auto* preview = dynamic_cast<const engine::ModelPreview*>(graphic)) {
        // The lengths of the axes give the scale without the turn, since a viewport is always
        // upright.
        const Vec2 half =
            preview->size / 2.f * Vec2(glm::length(placement.axes[0]), glm::length(placement.axes[1]));
        const Viewport area = viewport_.part(placement.center - half, placement.center + half);
        // Returns before seal(), so that a preview with nothing to show does not split a run.
        if (!preview->model() || area.width == 0 || area.height == 0) return;
        // The seal puts the model above every quad added so far and below those still to come.
        inserts_.push_back({batch_.seal(), preview->model(), area, preview->turn()});
    }
}

void UiRenderer::addDebugLabels(const engine::World& world) {
    world.forEachLive<engine::DebugLabel>([&](const engine::DebugLabel& label) {
        engine::Text text;
        text.text = label.text;
        text.fontSize = label.fontSize;
        // The box is the whole screen, so the label is aligned to the screen's top.
        text.size = kScreen;
        text.verticalAlign = engine::Text::VerticalAlign::Top;
        text.shadow.emplace();
        addText(batch_, text, typesetter_, {.center = kScreen / 2.f, .density = density()});
    });
}

void UiRenderer::addRing(Vec2 center) {
    engine::Image ring;
    ring.size = Vec2(kRingSize);
    // A radius of half the side makes the square a circle.
    ring.radius = kRingSize / 2;
    ring.border = 3;
    ring.gradient.fill(engine::kWhite.withAlpha(0.2f));
    ring.shadow = {.offset = Vec2(0), .blur = 6};
    addImage(batch_, ring, nullptr, {.center = center, .density = density()});
}

const gl::Texture* UiRenderer::textureOf(const engine::Picture& picture) {
    return picture ? &pictures_.texture(*picture) : nullptr;
}

// A viewport 1600 real pixels high, for 800 logical ones, gives 2.
float UiRenderer::density() const { return static_cast<float>(viewport_.height) / kScreen.y; }

}  // namespace host
