/*
 * Plays and fades the stage music on its own object's audio source. Each change of volume goes
 * through setVolume, which remembers the level but sends 0 to the source while muted, so unmuting
 * picks up wherever a fade has got to.
 */
#include "shell/MusicController.h"

#include "engine/data/Registration.h"

namespace shell {

const engine::Registration<MusicController> kMusicController("MusicController");

void MusicController::describe(engine::Schema<MusicController>& schema) {
    schema.required("StageMusic", &MusicController::StageMusic)
        .watch("currentTrack", &MusicController::currentTrack)
        .watch("muted", &MusicController::muted)
        .method("MusicFadeControl", &MusicController::MusicFadeControl);
}

void MusicController::ChangeMusic(int musId) {
    // An index outside the list makes at() throw before anything is assigned, so the clip and
    // currentTrack still agree.
    source().clip = StageMusic.at(musId);
    currentTrack = musId;
}

void MusicController::MusicFadeControl(bool fade) { run(fade ? fadeOut() : fadeIn()); }

void MusicController::setMuted(bool muted) {
    muted_ = muted;
    setVolume(volume_);
}

void MusicController::setVolume(float volume) {
    volume_ = volume;
    source().volume = muted_ ? 0 : volume;
}

engine::Routine MusicController::fadeIn() {
    source().play();
    for (float volume = 0; volume <= kFullVolume; volume += frameTime()) {
        setVolume(volume);
        co_await engine::nextFrame;
    }
    // The loop can stop short of the full volume, so it is set exactly here.
    setVolume(kFullVolume);
}

engine::Routine MusicController::fadeOut() {
    log("volumeDown");
    // At a tenth of the fade-in's speed, 0.12 takes about 1.2 seconds instead of 0.12.
    for (float volume = kFullVolume; volume >= 0; volume -= frameTime() / 10) {
        setVolume(volume);
        co_await engine::nextFrame;
    }
    source().stop();
    setVolume(0);
}

}  // namespace shell
