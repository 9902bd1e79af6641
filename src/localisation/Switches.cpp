/*
 * Lists for the schema the keys of each language record. `lang` is required, since
 * `Switcher::Refresh` finds a record by it, while the asset is a plain field.
 */
#include "localisation/Switches.h"

#include "engine/data/Schema.h"

namespace Ostrevel {

using engine::Schema;

void SwitchSprite::describe(Schema<SwitchSprite>& schema) {
    schema.required("lang", &SwitchSprite::lang).field("sprite", &SwitchSprite::sprite);
}

void SwitchTexture::describe(Schema<SwitchTexture>& schema) {
    schema.required("lang", &SwitchTexture::lang).field("texture", &SwitchTexture::texture);
}

void SwitchMesh::describe(Schema<SwitchMesh>& schema) {
    schema.required("lang", &SwitchMesh::lang);
    engine::describeShape(schema, &SwitchMesh::mesh);
}

void SwitchAudio::describe(Schema<SwitchAudio>& schema) {
    schema.required("lang", &SwitchAudio::lang).field("clip", &SwitchAudio::clip);
}

// A record may carry both a clip and a url; `MultiLangVideo::apply` then plays the clip.
void SwitchVideo::describe(Schema<SwitchVideo>& schema) {
    schema.required("lang", &SwitchVideo::lang)
        .field("clip", &SwitchVideo::clip)
        .field("url", &SwitchVideo::url);
}

void SwitchText::describe(Schema<SwitchText>& schema) {
    schema.required("lang", &SwitchText::lang).field("text", &SwitchText::text);
}

}  // namespace Ostrevel
