/*
 * Gathers the blended things of a view into one vertex list, cut into cards that each own a run of
 * triangles. `begin` sets the view and lighting that the adding reads, `send` uploads the
 * vertices, and only then can `draw` show a card. A sprite's card keeps a pointer and reads its
 * picture and embers again when drawn, so the sprite must last until then.
 */
#include "host/render/scene/Cards.h"

#include <algorithm>

#include "engine/visual/Line.h"
#include "engine/visual/Particles.h"
#include "engine/visual/Sprite.h"
#include "engine/visual/TextMesh.h"
#include "host/render/gl/Draw.h"
#include "host/render/scene/CardShaders.h"
#include "host/render/scene/Tone.h"

namespace host {

using engine::normalised;

namespace {

// Half-opaque (1, 0.5, 0) becomes (0.5, 0.25, 0) with an alpha of 0.5, or of 0 if additive.
Vec4 premultiplied(Vec4 color, bool additive) {
    const float alpha = engine::clamp(color.a, 0, 1);
    return {Vec3(color) * alpha, additive ? 0 : alpha};
}

}  // namespace

// The programs stand in the order of `Kind`, whose value is their index.
Cards::Cards(Typesetter& typesetter, PictureCache& pictures)
    : pictures_(pictures),
      typesetter_(typesetter),
      programs_{Program(kCardVertexGlsl, std::string(kSpriteGlsl)),
                Program(kCardVertexGlsl, std::string(Typesetter::kCoverageGlsl).append(kGlyphGlsl)),
                Program(kCardVertexGlsl, std::string(kBlobGlsl))} {
    layout_.attach(buffer_, sizeof(CardVertex),
                   {{0, 3, offsetof(CardVertex, position)},
                    {1, 3, offsetof(CardVertex, uv)},
                    {2, 4, offsetof(CardVertex, color)}});
}

void Cards::begin(const View& view, const Lighting& lighting) {
    view_ = &view;
    lighting_ = &lighting;
    vertices_.clear();
    cards_.clear();
}

void Cards::add(const engine::Sprite& sprite) {
    if (!sprite.picture || sprite.color.a <= 0 || (sprite.disintegrates && sprite.disintegration >= 1))
        return;
    Mat4 pose = sprite.object().matrix();
    if (sprite.facesCamera) {
        // The view's axes replace the sprite's own, but keep their lengths, so its scale survives;
        // its position is untouched.
        for (int axis = 0; axis < 3; ++axis)
            pose[axis] = Vec4(view_->turn[axis] * glm::length(pose[axis]), 0);
    }
    const Vec3 half(sprite.drawnSize() / 2.f, 0);
    if (!view_->sees(transformed({-half, half}, pose))) return;

    open(Kind::Picture, turnOfPlane(pose, sprite.order), &sprite);
    addRectangle(pose[3], pose[0] * half.x, pose[1] * half.y, Vec2(0), Vec2(1),
                 premultiplied(toVector(sprite.color), sprite.additive));
}

void Cards::add(const engine::TextMesh& text) {
    const Mat4& pose = text.object().matrix();
    const Vec3 paint = toLinear(text.color);
    // One sample at the text's origin lights the whole of it. Its front is the side that its
    // forward points away from.
    const Vec3 lit = develop(paint * lighting_->at(pose[3], -text.object().forward()));
    const Vec3 shown =
        glm::mix(lit, Vec3(toVector(text.color)) * std::max(text.glow, 1.f), std::min(text.glow, 1.f));
    const Vec4 color = premultiplied({glm::min(shown, 1.f), text.color.a}, false);

    // A text without quads leaves an empty card, which `send` removes.
    open(Kind::Glyphs, turnOfPlane(pose, 0));
    for (const GlyphQuad& quad : typesetter_.set(text).quads) {
        const Vec2 half = (quad.high - quad.low) / 2.f;
        addRectangle(pose * Vec4(quad.low + half, 0, 1), pose[0] * half.x, pose[1] * half.y, quad.uvLow,
                     quad.uvHigh, color);
    }
}

void Cards::add(const engine::Line& line) {
    std::vector<Vec3> points = line.points;
    // Two equal neighbours would give a segment without direction. At least two points must
    // remain, as `last` is divided by below.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) return;
    if (line.local) {
        for (Vec3& point : points) point = line.object().toWorld(point);
    }
    const bool beam = line.material && line.material->blend == engine::Material::Blend::Add;
    const Vec4 tint =
        line.material ? toVector(line.material->color.withAlpha(line.material->alpha())) : Vec4(1);
    // At 8 the blob is solid to 0.82 of its half-width; that half-width is 0.6 of the line's, so
    // the solid part is about as wide as asked.
    const float hardness = beam ? 0.3f : 8;

    open(Kind::Blob, {0, -glm::distance(view_->eye, points[points.size() / 2])});
    const std::size_t last = points.size() - 1;
    std::array<CardVertex, 2> before;
    for (std::size_t i = 0; i <= last; ++i) {
        // Counted in points, not in length: the middle one of three gets 0.5 however near it is to
        // an end.
        const float share = static_cast<float>(i) / last;
        // The sum of both neighbouring directions mitres the joint. At an end one difference is
        // zero, and the other segment decides alone.
        const Vec3 way = normalised(points[std::min(i + 1, last)] - points[i]) +
                         normalised(points[i] - points[i > 0 ? i - 1 : 0]);
        // The soft rim lies outside the width that was asked for.
        const Vec3 aside = normalised(glm::cross(normalised(way), view_->eye - points[i])) *
                           (engine::lerp(line.startWidth, line.endWidth, share) * 0.6f);
        const Vec4 color =
            premultiplied(glm::mix(toVector(line.startColor), toVector(line.endColor), share) * tint, beam);
        // The first coordinate stays 0, so the blob fades across the line but not towards its
        // ends.
        const std::array<CardVertex, 2> here{
            {{points[i] - aside, {0, -1, hardness}, color}, {points[i] + aside, {0, 1, hardness}, color}}};
        if (i > 0) addQuad({before[0], here[0], here[1], before[1]});
        before = here;
    }
}

// The particles of one source share a card, a place in the order and a sample of light, taken at
// the source and not where each has flown.
void Cards::add(const engine::Particles& particles) {
    using Look = engine::Particles::Look;
    const Vec3 source = particles.object().position();
    const float hardness = particles.look == Look::Sand || particles.look == Look::Water ? 2 : 0;
    const Vec3 light =
        particles.shines() ? Vec3(1) : develop(lighting_->at(source, engine::kUp) + 0.15f) * 1.1f;

    open(Kind::Blob, {0, -glm::distance(view_->eye, source)});
    for (const engine::Particles::Particle& particle : particles.alive()) {
        // A vector on the left of a rotation is turned by its inverse, here into the view's axes.
        // Dropping the depth shortens a streak that runs towards the eye.
        const Vec2 streak(particle.streak * view_->turn);
        const float length = glm::length(streak);
        const Vec2 way = length > 1e-6f ? streak / length : Vec2(0, 1);
        // Size 0.1 with a streak of 0.3 across the view gives a card 0.1 wide and 0.4 long.
        addRectangle(particle.position, view_->turn * Vec3(way.y, -way.x, 0) * (particle.size / 2),
                     view_->turn * Vec3(way, 0) * ((particle.size + length) / 2), Vec2(-1), Vec2(1),
                     premultiplied(toVector(particle.color) * Vec4(light, 1), particles.shines()), hardness);
    }
}

void Cards::addHalo(const Prop& prop) {
    const engine::Material& material = prop.material();
    const Vec3 size = prop.bounds.size();
    const float body = std::max({size.x, size.y, size.z}) / 2;
    const Vec3 toEye = view_->eye - prop.bounds.center();
    const float distance = glm::length(toEye);
    // This also keeps the divisions by `distance` below from meeting zero.
    if (distance <= body * 2) return;

    // It floats in front of its lamp, so that the wall behind does not cut it off.
    const float lift = std::min(body * 1.8f, distance / 2);
    // Shrunk by as much as it has come nearer, so it looks as large as it would at the lamp. With
    // a body of 0.1 at distance 3, the lift is 0.18 and the radius 0.36 * 0.94.
    const float radius = (body + std::min(body * 2.6f, 0.3f)) * (1 - lift / distance);
    const float strength = material.glow * material.alpha() * std::min(material.brightness, 1.f);
    open(Kind::Blob, {0, lift - distance});
    addRectangle(prop.bounds.center() + toEye * (lift / distance), view_->turn[0] * radius,
                 view_->turn[1] * radius, Vec2(-1), Vec2(1),
                 Vec4(Vec3(toVector(material.emission)) * strength * 0.8f, 0), -7);
}

const std::vector<Cards::Card>& Cards::send() {
    // Dropping cards leaves the vertices in place, so `first` stays right for the others.
    std::erase_if(cards_, [](const Card& card) { return card.count == 0; });
    buffer_.fill(vertices_, GL_STREAM_DRAW);
    return cards_;
}

void Cards::draw(const Card& card) {
    const gl::Program& program = *programs_[static_cast<int>(card.kind)];
    program.use();
    program.set("uToClip", view_->toClip);
    if (card.kind == Kind::Glyphs) typesetter_.atlas().bind();
    if (const engine::Sprite* sprite = card.sprite) {
        const Vec2 size = sprite->picture->size;
        pictures_.texture(*sprite->picture).bind();
        program.set("uEmbers", embersOf(*sprite));
        // Makes the grain square on the picture: 400 by 100 gives (2, 0.5), so a unit of noise
        // spans 200 pixels either way.
        program.set("uGrain", size / std::sqrt(size.x * size.y));
    }
    layout_.bind();
    gl::drawTriangles(card.first, card.count);
}

// Embers and pictures are copied because `draw` reads them through the pointer; equal pointers
// would hide a change in them.
void Cards::look(Look& into) const {
    into.vertices = vertices_;
    into.cards = cards_;
    into.sprites.clear();
    for (const Card& card : cards_) {
        if (card.sprite) into.sprites.push_back({card.sprite->picture, embersOf(*card.sprite)});
    }
}

Vec4 Cards::embersOf(const engine::Sprite& sprite) {
    return toVector(sprite.emberColor.withAlpha(sprite.disintegrates ? sprite.disintegration : 0));
}

// Vertices added from here on belong to this card until the next is opened.
void Cards::open(Kind kind, Turn turn, const engine::Sprite* sprite) {
    cards_.push_back({turn, kind, static_cast<int>(vertices_.size()), 0, sprite});
}

// The corners must run round the edge, since the triangles share the diagonal from 0 to 2. A card
// must be open.
void Cards::addQuad(const std::array<CardVertex, 4>& corners) {
    for (int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[corner]);
    cards_.back().count += 6;
}

// `right` and `up` reach from the centre to the sides, so they are half the width and height.
void Cards::addRectangle(Vec3 centre, Vec3 right, Vec3 up, Vec2 uvLow, Vec2 uvHigh, Vec4 color,
                         float hardness) {
    addQuad({{{centre - right - up, {uvLow, hardness}, color},
              {centre + right - up, {uvHigh.x, uvLow.y, hardness}, color},
              {centre + right + up, {uvHigh, hardness}, color},
              {centre - right + up, {uvLow.x, uvHigh.y, hardness}, color}}});
}

/// By the distance of its plane, so that layers on one wall keep their order from every side.
Turn Cards::turnOfPlane(const Mat4& pose, int order) const {
    // With the eye 2 from a wall, a layer 0.01 in front of it gets -1.99 against -2, wherever
    // their centres lie.
    const Vec3 normal = glm::cross(normalised(Vec3(pose[0])), normalised(Vec3(pose[1])));
    return {order, -std::abs(glm::dot(normal, view_->eye - Vec3(pose[3])))};
}

}  // namespace host
