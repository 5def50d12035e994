#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioLog;

// Identifies one playing clip of a backend; ids are never reused within a process.
struct VoiceId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const VoiceId&) const = default;
};

// What a source asks a backend to play.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::string source;  // name of the source's object
    float volume = 1;    // 0..1, already 0 while the source is muted
    bool loop = false;
};

// Where sources send their sound: the headless backend records, the desktop backend plays.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `voice` from the clip's start and returns its id.
    virtual VoiceId startVoice(const Voice& voice) = 0;
    // Gives a playing voice a new volume and loop flag; an ended or unknown id is ignored.
    virtual void updateVoice(VoiceId id, float volume, bool loop) = 0;
    // Stops a playing voice; an ended or unknown id is ignored.
    virtual void stopVoice(VoiceId id) = 0;
    // Plays `voice` once to its end, independent of every other voice.
    virtual void playOneShot(const Voice& voice) = 0;
};

// The audio output of the process.
class Audio {
public:
    // Returns the backend every source plays through: a headless one until another is installed.
    static AudioBackend& backend();
    // Installs `backend` (nullptr installs a fresh headless one) and returns the one it replaces.
    static std::unique_ptr<AudioBackend> setBackend(std::unique_ptr<AudioBackend> backend);
    // Returns the record of the installed headless backend, nullptr while another backend plays.
    static AudioLog* log();
    // Returns an id that no voice of any backend had before (for backends).
    static VoiceId newVoiceId();
};

}  // namespace engine
