#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {

// Plays one clip at a time (looping or not) plus any number of one-shots, through Audio::backend().
// A clip plays in real time: pausing the game does not pause it. Disabling the source, or
// deactivating or destroying its object, stops the clip.
class AudioSource : public Component {
public:
    static constexpr TypeName<AudioSource> kTypeName{"AudioSource"};

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Sets the clip that play() starts; a different clip stops the one playing, the same one leaves it.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    // Sets the volume, clamped to 0..1; a playing clip takes it at once.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    // Sets looping; switched off while playing, the clip ends after its current round.
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    // Mutes or unmutes; a muted clip goes on playing at volume 0.
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    // With playOnAwake the clip starts every time the source becomes active and enabled.
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the clip from its beginning, restarting it if it plays; logs and leaves everything
    // alone when the source is not active and enabled or has no clip.
    void play();
    // Stops the clip; one-shots already started play on.
    void stop();
    // Plays `clip` once at volume × volumeScale over whatever this source plays; leaves the
    // source's own clip alone. Logs and plays nothing when inactive or without a clip.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // True from play() until stop() or, unless looping, until the clip's length has passed.
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;

private:
    float effectiveVolume() const { return mute_ ? 0 : volume_; }
    bool canPlay(const std::shared_ptr<AudioClip>& clip, const char* what) const;
    void pushVoiceState();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    VoiceId voice_;
    double startedAt_ = 0;  // real time at which the current round of the clip began
};

}  // namespace engine
