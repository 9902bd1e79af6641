#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Says which video an object would show. Nothing decodes or plays it.
class VideoPlayer : public Component {
public:
    enum class Source { Clip, Address };

    std::string clip;
    std::string address;
    Source source = Source::Clip;

    static void describe(Schema<VideoPlayer>& schema);
};

}  // namespace engine
