/*
 * Registers the component under its scene name and maps its fields; the words for `source` are
 * listed in the order of the enum.
 */
#include "engine/visual/VideoPlayer.h"

#include "engine/data/Registration.h"

namespace engine {

const Registration<VideoPlayer> kVideoPlayer("VideoPlayer");

void VideoPlayer::describe(Schema<VideoPlayer>& schema) {
    schema.field("clip", &VideoPlayer::clip).field("address", &VideoPlayer::address);
    schema.custom("source", [](VideoPlayer& self, const Node& node, Reading&) {
        self.source = node.choice<Source>({"clip", "address"});
    });
}

}  // namespace engine
