/*
 * Carries a world's audio sources to the sound device. SDL_mixer opens the device, decodes files
 * and streams music, while effects are mixed by the Desk in the post-mix hook. Each update() sorts
 * the playbacks into effects and at most one piece of music, starts the effects that are new,
 * hands all gains to the desk and brings the stream into line. Failures gather in problems_ until
 * an update() logs them.
 */
#include "host/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/sound/Listener.h"

namespace host {
namespace {

constexpr int kBufferFrames = 1024;
constexpr float kLongestEffectSeconds = 20;

/// Mutes the standard error stream while it lives. Finding no sound card, ALSA writes a page there.
class QuietErrors {
public:
    // saved_ is initialised before this body runs, so it already refers to the real stream when
    // dup2 replaces that.
    QuietErrors() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    ~QuietErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

// Called by SDL_mixer on its audio thread. The size is in bytes: 4096 bytes are 2048 samples, or
// 1024 stereo frames.
void mixOn(void* desk, Uint8* bytes, int size) {
    static_cast<Desk*>(desk)->mix({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
}

}  // namespace

struct Mixer::Stream {
    std::uint64_t id;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

Mixer::Mixer() {
    const QuietErrors quiet;
    // No change of format is allowed: SDL converts for the device, and the desk sees only this one.
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kAudioRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    if (open_) {
        Mix_SetPostMix(mixOn, &desk_);
    } else {
        problems_.push_back(fmt::format("no audio device, so the game is silent ({})", SDL_GetError()));
    }
}

Mixer::~Mixer() {
    if (open_) {
        // One last buffer, in which everything fades out.
        desk_.setLevels({}, false);
        desk_.setStreamGain(0);
        // 2000 * 1024 / 44100 gives 46 ms, the length of two buffers.
        SDL_Delay(2000 * kBufferFrames / kAudioRate);
        // The music is freed while the device is still open, and the hook is removed before desk_,
        // which it points to, is destroyed.
        stream_.reset();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::update(const engine::World& world) {
    // Comes before the test of open_, or the lack of a device would never be logged.
    for (const std::string& problem : std::exchange(problems_, {})) world.services().log.warn(problem);
    if (!open_) return;
    // A new scene empties the cache. Voices still sounding share ownership of their samples and
    // are not cut off.
    if (std::exchange(sceneCount_, world.sceneCount()) != world.sceneCount()) effects_.clear();

    const engine::Listener& listener = world.listener();
    const auto gainOf = [&](const engine::AudioSource& source) {
        return std::clamp(source.volume, 0.f, 1.f) * std::clamp(listener.volume, 0.f, 1.f);
    };

    // Taken before the loop, because newestPlayback_ rises within it. If 6 was the newest and 8 is
    // visited before 7, both still count as new.
    const std::uint64_t newestBefore = newestPlayback_;
    const engine::AudioSource* music = nullptr;
    std::vector<Desk::Level> levels;
    world.forEachLive<engine::AudioSource>([&](const engine::AudioSource& source) {
        const engine::AudioSource::Playback& playback = source.playback();
        if (!playback.clip) return;
        newestPlayback_ = std::max(newestPlayback_, playback.id);
        if (playback.clip->seconds > kLongestEffectSeconds) {
            // Of several long clips that are playing, the one started last is heard.
            if (source.isPlaying() && (!music || playback.id > music->playback().id)) music = &source;
            return;
        }
        // Listed whether new or not, since the desk fades out any voice that is missing from the
        // list.
        levels.push_back({playback.id, gainOf(source)});
        if (playback.id <= newestBefore) return;
        if (const auto samples = decoded(*playback.clip)) {
            desk_.start({playback.id, listener.paused ? 0 : gainOf(source)}, samples, playback.pitch,
                        playback.loop);
        }
    });
    desk_.setLevels(levels, listener.paused);
    updateStream(music, music ? gainOf(*music) : 0, listener.paused);
}

std::shared_ptr<const Samples> Mixer::decoded(const engine::SoundFile& clip) {
    // A file that fails stays in the map as null, so it is neither loaded nor reported again until
    // the cache is emptied.
    const auto [entry, isNew] = effects_.try_emplace(clip.path);
    if (!isNew) return entry->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
    if (chunk && chunk->alen > 0) {
        const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // Mix_LoadWAV converts to the format the device was opened with, so the bytes can be read
        // as 16-bit stereo. alen counts bytes.
        entry->second = std::make_shared<Samples>(first, first + chunk->alen / sizeof(std::int16_t));
    } else {
        noteFailure(clip);
    }
    Mix_FreeChunk(chunk);
    return entry->second;
}

void Mixer::updateStream(const engine::AudioSource* source, float gain, bool paused) {
    if (stream_ && (!source || source->playback().id != stream_->id)) {
        // The old music fades over as many updates as it needs. Only when the desk reports silence
        // is it freed, and its successor can start in that same call.
        desk_.setStreamGain(0);
        if (!desk_.streamIsSilent()) return;
        stream_.reset();
    }
    if (!source) return;

    if (!stream_) {
        const engine::AudioSource::Playback& playback = source->playback();
        stream_.reset(new Stream{playback.id, {Mix_LoadMUS(playback.clip->path.c_str()), Mix_FreeMusic}});
        // On failure stream_ still keeps the playback's id, so the same file is not tried again
        // every frame.
        if (!stream_->music || Mix_PlayMusic(stream_->music.get(), playback.loop ? -1 : 1) != 0) {
            noteFailure(*playback.clip);
        }
    }
    if (!paused) Mix_ResumeMusic();
    desk_.setStreamGain(paused ? 0 : gain);
    // The stream is halted only after its fade is done; halting it at once would cut it off in
    // mid-wave.
    if (paused && desk_.streamIsSilent()) Mix_PauseMusic();
}

void Mixer::noteFailure(const engine::SoundFile& clip) {
    problems_.push_back(fmt::format("{}: cannot be played ({})", clip.path, Mix_GetError()));
}

}  // namespace host
