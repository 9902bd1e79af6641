/*
 * Gathers the props a view can see into solid and see-through lists, then turns each list into
 * ranges of the stage's triangle list and draws them. The constructor does the choosing; drawSolid
 * must run before drawTransparent, since it sets the depth test and the blending that the
 * see-through layers rely on. Items hold plain pointers to props and materials, so these must
 * outlive the pass.
 */
#include "host/render/scene/MeshPass.h"

#include <algorithm>
#include <numeric>

namespace host {

MeshPass::MeshPass(Stage& stage, SurfacePainter& painter, const View& view, const Lighting& lighting,
                   Options options)
    : stage_(stage),
      painter_(painter),
      view_(view),
      pixelAngle_(2 * view.spread.y / options.pixelsHigh),
      lampSlots_(options.lampSlots) {
    for (const Prop* prop : options.only ? *options.only : stage.live()) {
        const engine::Material& material = options.material ? *options.material : prop->material();
        if (!(options.layers >> prop->mesh->object().layer & 1)) continue;
        // Unseen for now; a rehearsal draws it all the same, as it may fade in.
        if (material.alpha() == 0 && lampSlots_ == 0) continue;
        // Taken before the test of sight, so a glowing prop outside the view still gets its halo.
        if (material.glow > 0 && material.emits()) glowing_.push_back(prop);
        if (!options.rehearsal && !view.sees(prop->bounds)) continue;
        const Item item{&material, LampSet::of(*prop, lighting), prop,
                        glm::distance(view.eye, nearestIn(prop->bounds, view.eye))};
        if (lampSlots_ != 0 || !material.isTransparent()) solid_.push_back(item);
        if (lampSlots_ != 0 || material.isTransparent()) transparent_.push_back(item);
    }
}

// pixelAngle_ is a pixel's height at distance 1. At 0.001 and 10 units away a pixel covers 0.01,
// so the coarse model serves while its scaled error is below 0.007. With the eye inside the box
// the distance is 0 and the answer is Fine.
Stage::Detail MeshPass::detailOf(const Prop& prop) const {
    const float pixel = glm::distance(view_.eye, nearestIn(prop.bounds, view_.eye)) * pixelAngle_;
    return prop.model->coarseError * prop.scale < 0.7f * pixel ? Stage::Detail::Coarse : Stage::Detail::Fine;
}

void MeshPass::drawSolid() {
    std::ranges::sort(solid_, {},
                      [](const Item& item) { return std::tie(item.material, item.lamps, item.distance); });
    std::vector<Draw> draws;
    stage_.beginList();
    for (const Item& item : solid_) {
        const Stage::Range range =
            stage_.list(*item.prop, detailOf(*item.prop), view_.eye,
                        item.material->twoSided ? Stage::Faces::Both : Stage::Faces::Front);
        // The sort has put equal materials and lamps side by side, so A, A, B gives two draws, the
        // first spanning both ranges of A. A draw points into solid_, which must not be reordered
        // from here on.
        if (draws.empty() || draws.back().item->material != item.material ||
            draws.back().item->lamps != item.lamps) {
            draws.push_back({&item, range});
        }
        draws.back().range.end = range.end;
        draws.back().size = std::max(draws.back().size, diagonal(item.prop->bounds));
    }
    stage_.sendList();

    // Small things stand in front of large ones, and what is hidden by then is never shaded.
    std::ranges::stable_sort(draws, {}, &Draw::size);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);
    // A software rasteriser starts to draw only at a flush, and until then this thread is busy setting up
    // triangles. So the first half is handed over while the second is set up.
    const std::size_t all =
        std::accumulate(draws.begin(), draws.end(), std::size_t{0},
                        [](std::size_t sum, const Draw& batch) { return sum + batch.range.size(); });
    std::size_t sent = 0;
    for (const Draw& batch : draws) {
        // With ranges of 60, 30 and 30, the first takes sent to 60 of 120 and is flushed; the
        // others begin past the half, so it happens once.
        const bool firstHalf = 2 * sent < all;
        draw(batch);
        sent += batch.range.size();
        if (firstHalf && 2 * sent >= all) glFlush();
    }

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void MeshPass::drawTransparent(Cards& cards) {
    struct Layer {
        Turn turn;
        const Cards::Card* card;
        Draw mesh;
    };
    std::vector<Layer> layers;

    stage_.beginList();
    for (const Item& item : transparent_) {
        const auto list = [&](Stage::Faces faces) {
            return stage_.list(*item.prop, detailOf(*item.prop), view_.eye, faces);
        };
        // Back faces come first and the front ones extend the same range, so within one draw the
        // far side is blended before the near one.
        Stage::Range range = list(item.material->twoSided ? Stage::Faces::Back : Stage::Faces::Front);
        if (item.material->twoSided) range.end = list(Stage::Faces::Front).end;
        // Negated, since the sort ascends: distance 10 becomes -10 and goes before -2.
        layers.push_back({{0, -item.distance}, nullptr, {&item, range}});
    }
    stage_.sendList();

    for (const Prop* prop : glowing_) cards.addHalo(*prop);
    for (const Cards::Card& card : cards.send()) layers.push_back({card.turn, &card});

    std::ranges::stable_sort(layers, {}, &Layer::turn);
    for (const Layer& layer : layers) {
        if (layer.card) {
            cards.draw(*layer.card);
            stats_.triangles += layer.card->count / 3;
            ++stats_.draws;
        } else {
            draw(layer.mesh);
        }
    }
    glDepthMask(GL_TRUE);
}

void MeshPass::draw(const Draw& draw) {
    if (draw.range.first == draw.range.end) return;
    painter_.prepare(*draw.item->material, draw.item->lamps, lampSlots_);
    stage_.draw(draw.range);
    stats_.triangles += static_cast<int>(draw.range.size()) / 3;
    ++stats_.draws;
}

}  // namespace host
