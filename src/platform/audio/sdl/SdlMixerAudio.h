#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays the game's sounds on the sound device with SDL2_mixer. A clip named "Click" is the file
// "Click.wav" (or .ogg) in the sounds folder, read on first use; a clip without a file stays silent
// with one log line. Voices mix on 32 channels; when all are busy a new sound is dropped.
class SdlMixerAudio : public AudioBackend {
public:
    // Opens the sound device; nullptr with `error` set when there is none.
    static std::unique_ptr<SdlMixerAudio> open(const std::filesystem::path& soundsFolder, std::string& error);
    ~SdlMixerAudio() override;

    VoiceId startVoice(const Voice& voice) override;
    void updateVoice(VoiceId id, float volume, bool loop) override;
    void stopVoice(VoiceId id) override;
    void playOneShot(const Voice& voice) override;

    // Silences everything (the window lost focus) or gives the voices their volumes back.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

private:
    struct Playing {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        float volume = 1;
        bool loop = false;
    };
    explicit SdlMixerAudio(std::filesystem::path folder) : folder_(std::move(folder)) {}
    Mix_Chunk* chunkFor(const AudioClip& clip);
    int play(Mix_Chunk* chunk, float volume, bool loop);
    bool stillOurs(const Playing& p) const;

    std::filesystem::path folder_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<uint64_t, Playing> voices_;
    bool muted_ = false;
};

}  // namespace engine
