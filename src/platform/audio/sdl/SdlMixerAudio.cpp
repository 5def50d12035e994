/*
 * Plays voices on mixer channels and remembers which channel each voice id was given. The mixer
 * hands a finished channel to the next sound, so an entry is acted on only after stillOurs() has
 * compared the channel's chunk. Chunks are loaded once per clip name and live until the
 * destructor, since entries and channels hold bare pointers to them. Muting changes the channel
 * volumes only; each entry keeps its own volume for the return.
 */
#include "platform/audio/sdl/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace {

int mixVolume(float volume) {
    // Rounds to the mixer's whole steps: with a maximum of 128, 0.5 gives 64 and 0.3 gives 38
    // (from 38.4).
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(const std::filesystem::path& soundsFolder,
                                                   std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // Gives back the subsystem started above, since no object exists whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(32);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(soundsFolder));
}

SdlMixerAudio::~SdlMixerAudio() {
    // Channels stop first so that none still reads a chunk when it is freed; the device closes
    // after that.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudio::chunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.name);
    // The stored chunk may be null: a sound that failed once is not looked for or logged again.
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = folder_ / (clip.name + extension);
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) Log::error("cannot read the sound " + file.string() + ": " + Mix_GetError());
        break;
    }
    if (!chunk && it == chunks_.end())
        Log::warning("no sound file for \"" + clip.name + "\"; it stays silent");
    return chunks_[clip.name] = chunk;
}

int SdlMixerAudio::play(Mix_Chunk* chunk, float volume, bool loop) {
    if (!chunk) return -1;
    // The first -1 takes any free channel, a loop count of -1 repeats without end and 0 plays
    // once. The result is -1 when no channel is free.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Set on every play, because a channel keeps the volume of the sound before.
    if (channel >= 0) Mix_Volume(channel, muted_ ? 0 : mixVolume(volume));
    return channel;
}

bool SdlMixerAudio::stillOurs(const Playing& p) const {
    return p.channel >= 0 && Mix_Playing(p.channel) && Mix_GetChunk(p.channel) == p.chunk;
}

VoiceId SdlMixerAudio::startVoice(const Voice& voice) {
    VoiceId id = Audio::newVoiceId();
    Mix_Chunk* chunk = voice.clip ? chunkFor(*voice.clip) : nullptr;
    voices_[id.value] = {play(chunk, voice.volume, voice.loop), chunk, voice.volume, voice.loop};
    // Forget voices whose sound has ended.
    std::erase_if(voices_, [this, id](const auto& entry) {
        // The new entry stays even if it got no channel, so its id is known until a later
        // startVoice() drops it.
        return entry.first != id.value && !stillOurs(entry.second);
    });
    return id;
}

void SdlMixerAudio::updateVoice(VoiceId id, float volume, bool loop) {
    auto it = voices_.find(id.value);
    if (it == voices_.end() || !stillOurs(it->second)) return;
    Playing& p = it->second;
    p.volume = volume;
    if (loop != p.loop) {
        // A loop switched off plays to its end; one switched on starts over as a loop.
        if (loop) {
            // Halting first frees a channel for the restart, which may still land on another one.
            Mix_HaltChannel(p.channel);
            p.channel = play(p.chunk, volume, true);
        }
        p.loop = loop;
    }
    if (p.channel >= 0) Mix_Volume(p.channel, muted_ ? 0 : mixVolume(volume));
}

void SdlMixerAudio::stopVoice(VoiceId id) {
    auto it = voices_.find(id.value);
    if (it == voices_.end()) return;
    if (stillOurs(it->second)) Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
}

void SdlMixerAudio::playOneShot(const Voice& voice) {
    if (voice.clip) play(chunkFor(*voice.clip), voice.volume, false);
}

void SdlMixerAudio::setMuted(bool muted) {
    muted_ = muted;
    if (muted) {
        Mix_Volume(-1, 0);
        return;
    }
    // Channel -1 means all of them. Channels without an entry, such as those of one-shots, go to
    // full volume; the voices then get their own back.
    Mix_Volume(-1, MIX_MAX_VOLUME);
    for (auto& [id, p] : voices_)
        if (stillOurs(p)) Mix_Volume(p.channel, mixVolume(p.volume));
}

}  // namespace engine
