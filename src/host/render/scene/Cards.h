#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/render/gl/OnFirstUse.h"
#include "host/render/gl/PictureCache.h"
#include "host/render/gl/Program.h"
#include "host/render/gl/VertexArray.h"
#include "host/render/scene/Lamp.h"
#include "host/render/scene/Stage.h"
#include "host/render/text/Typesetter.h"

namespace engine {
class Line;
class Particles;
class Sprite;
}  // namespace engine

namespace host {

/// Where something transparent comes in the order of drawing.
struct Turn {
    int order = 0;
    float nearness = 0;  ///< Minus its distance.

    auto operator<=>(const Turn&) const = default;
};

/// The flat, blended things of one view: sprites, texts, lines, particles and halos.
class Cards {
public:
    enum class Kind { Picture, Glyphs, Blob };

    struct Card {
        Turn turn;
        Kind kind;
        int first = 0;  ///< Of its vertices.
        int count = 0;
        const engine::Sprite* sprite = nullptr;

        bool operator==(const Card&) const = default;
    };

    /// Shares the typesetter with the UI, whose owner ends its frames.
    Cards(Typesetter& typesetter, PictureCache& pictures);

    /// The arguments must last until the cards are drawn.
    void begin(const View& view, const Lighting& lighting);
    void add(const engine::Sprite& sprite);
    void add(const engine::TextMesh& text);
    void add(const engine::Line& line);
    void add(const engine::Particles& particles);
    void addHalo(const Prop& prop);

    /// Ends the adding.
    const std::vector<Card>& send();
    void draw(const Card& card);

    /// What the cards added since `begin` would draw, short of the pixels of their pictures. It is copied
    /// into a look that may hold an older one, whose room it reuses.
    struct Look;
    void look(Look& into) const;

private:
    struct CardVertex {
        Vec3 position;
        Vec3 uv;     ///< For a blob, from -1 to 1 across it, and then how hard its rim is.
        Vec4 color;  ///< Multiplied by its alpha; with an alpha of 0 it only adds light.

        bool operator==(const CardVertex&) const = default;
    };

    /// What a sprite's card reads of it as it is drawn.
    static Vec4 embersOf(const engine::Sprite& sprite);

    void open(Kind kind, Turn turn, const engine::Sprite* sprite = nullptr);
    void addQuad(const std::array<CardVertex, 4>& corners);
    void addRectangle(Vec3 centre, Vec3 right, Vec3 up, Vec2 uvLow, Vec2 uvHigh, Vec4 color,
                      float hardness = 0);
    Turn turnOfPlane(const Mat4& pose, int order) const;

    PictureCache& pictures_;
    Typesetter& typesetter_;
    using Program = gl::OnFirstUse<gl::Program, std::string_view, std::string>;
    std::array<Program, 3> programs_;
    gl::Buffer buffer_;
    gl::VertexArray layout_;

    const View* view_ = nullptr;
    const Lighting* lighting_ = nullptr;
    std::vector<CardVertex> vertices_;
    std::vector<Card> cards_;
};

struct Cards::Look {
    struct Embers {
        engine::Picture picture;
        Vec4 embers;

        bool operator==(const Embers&) const = default;
    };

    std::vector<CardVertex> vertices;
    std::vector<Card> cards;
    std::vector<Embers> sprites;

    bool operator==(const Look&) const = default;
};

}  // namespace host
