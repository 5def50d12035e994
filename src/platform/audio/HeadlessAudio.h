#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

// One thing a source did to the audio output.
struct AudioEvent {
    enum class Kind { Play, OneShot, Update, Stop };
    Kind kind = Kind::Play;
    std::string clip;
    std::string source;  // name of the source's object
    float volume = 0;    // the volume played at (Play, OneShot) or changed to (Update)
    bool loop = false;
};

// The plays, changes and stops a headless backend received, oldest first.
class AudioLog {
public:
    // Returns every recorded event, oldest first.
    const std::vector<AudioEvent>& events() const { return events_; }
    // Returns the events of one kind, oldest first.
    std::vector<AudioEvent> ofKind(AudioEvent::Kind kind) const;
    // Appends one event.
    void record(AudioEvent event) { events_.push_back(std::move(event)); }
    // Forgets every event; voices go on playing.
    void clear() { events_.clear(); }

private:
    std::vector<AudioEvent> events_;
};

// A backend that plays nothing and records everything it is asked to play or stop. A voice counts
// as playing until it is stopped or, unless it loops, its clip's length of real time has passed.
class HeadlessAudioBackend : public AudioBackend {
public:
    VoiceId startVoice(const Voice& voice) override;
    void updateVoice(VoiceId id, float volume, bool loop) override;
    void stopVoice(VoiceId id) override;
    void playOneShot(const Voice& voice) override;

    // Returns this backend's record of plays, changes and stops.
    AudioLog& log() { return log_; }
    // Returns the number of voices still playing (one-shots not counted).
    int playingVoices();

private:
    struct Live {
        Voice voice;
        double startedAt;
    };
    void dropEnded();

    AudioLog log_;
    std::map<uint64_t, Live> voices_;
};

}  // namespace engine
