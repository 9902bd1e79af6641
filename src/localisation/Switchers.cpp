/*
 * Puts the record of the current language into one engine component per switcher.
 * `Switcher::Refresh` picks the record and calls `apply`, so the bodies here hold only the step
 * that differs. For a language without a record, `apply` gets a default one and overwrites the old
 * asset with it; the simple texts then read "not translated".
 */
#include "localisation/Switchers.h"

#include "engine/data/Registration.h"
#include "engine/sound/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/visual/Mesh.h"
#include "engine/visual/Sprite.h"
#include "engine/visual/TextMesh.h"
#include "engine/visual/VideoPlayer.h"

namespace Ostrevel {

using engine::Registration;

const Registration<MultiLangImage> kMultiLangImage("MultiLangImage");
const Registration<MultiLangSpriteRenderer> kMultiLangSpriteRenderer("MultiLangSpriteRenderer");
const Registration<MultiLangRawImage> kMultiLangRawImage("MultiLangRawImage");
const Registration<MultiLangMaterial> kMultiLangMaterial("MultiLangMaterial");
const Registration<MultiLangMesh> kMultiLangMesh("MultiLangMesh");
const Registration<MultiLangAudio> kMultiLangAudio("MultiLangAudio");
const Registration<MultiLangVideo> kMultiLangVideo("MultiLangVideo");
const Registration<MultiLangSimpleTextUI> kMultiLangSimpleTextUI("MultiLangSimpleTextUI");
const Registration<MultiLangSimpleTextMesh> kMultiLangSimpleTextMesh("MultiLangSimpleTextMesh");

void MultiLangImage::apply(const SwitchSprite& entry) { object().get<engine::Image>().sprite = entry.sprite; }

void MultiLangSpriteRenderer::apply(const SwitchSprite& entry) {
    object().get<engine::Sprite>().picture = entry.sprite;
}

void MultiLangRawImage::apply(const SwitchTexture& entry) {
    object().get<engine::RawImage>().texture = entry.texture;
}

void MultiLangMaterial::describe(engine::Schema<MultiLangMaterial>& schema) {
    // This `describe` hides the template's, so it has to call it, or `translations` and the
    // language keys would drop out of the schema.
    Switcher::describe(schema);
    schema.field("setEmission", &MultiLangMaterial::setEmission);
}

void MultiLangMaterial::apply(const SwitchTexture& entry) {
    engine::Material& material = *object().get<engine::Mesh>().sharedMaterial();
    material.setPicture("_MainTex", entry.texture);
    if (setEmission) material.setPicture("_EmissionMap", entry.texture);
}

void MultiLangMesh::apply(const SwitchMesh& entry) { object().get<engine::Mesh>().setShape(entry.mesh); }

void MultiLangAudio::apply(const SwitchAudio& entry) {
    object().get<engine::AudioSource>().clip = entry.clip;
}

void MultiLangVideo::apply(const SwitchVideo& entry) {
    using Source = engine::VideoPlayer::Source;
    auto& player = object().get<engine::VideoPlayer>();
    player.clip = entry.clip;
    player.address = entry.url;
    // A clip wins over an address. Clip "a" with url "b" gives Clip, and no clip with url "b"
    // gives Address. With both empty, as in a default record, the source is Clip with nothing in
    // it.
    player.source = entry.clip.empty() && !entry.url.empty() ? Source::Address : Source::Clip;
}

void MultiLangSimpleTextUI::apply(const SwitchText& entry) { object().get<engine::Text>().text = entry.text; }

void MultiLangSimpleTextMesh::apply(const SwitchText& entry) {
    object().get<engine::TextMesh>().text = entry.text;
}

}  // namespace Ostrevel
