#pragma once

#include <string>

#include "engine/sound/Sound.h"
#include "engine/visual/Picture.h"
#include "engine/visual/shapes/Shape.h"
#include "localisation/Language.h"

namespace engine {
template <class T>
class Schema;
}

// What a switcher shows in one language. A default record stands for a language that has none.
namespace Ostrevel {

struct SwitchSprite {
    Language lang = Language::English;
    engine::Picture sprite;

    static void describe(engine::Schema<SwitchSprite>& schema);
};

struct SwitchTexture {
    Language lang = Language::English;
    engine::Picture texture;

    static void describe(engine::Schema<SwitchTexture>& schema);
};

struct SwitchMesh {
    Language lang = Language::English;
    engine::Shape mesh;

    /// The shape's keys stand beside `lang`, as they do in a Mesh.
    static void describe(engine::Schema<SwitchMesh>& schema);
};

struct SwitchAudio {
    Language lang = Language::English;
    engine::Sound clip;

    static void describe(engine::Schema<SwitchAudio>& schema);
};

struct SwitchVideo {
    Language lang = Language::English;
    std::string clip;
    std::string url;

    static void describe(engine::Schema<SwitchVideo>& schema);
};

struct SwitchText {
    Language lang = Language::English;
    std::string text = "not translated";

    static void describe(engine::Schema<SwitchText>& schema);
};

}  // namespace Ostrevel
