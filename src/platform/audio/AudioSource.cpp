/*
 * Turns a source's settings into calls on the installed backend and works out for itself whether
 * its clip still plays. It does so from a voice id, a start time and the clip's length, without
 * asking the backend. Changed settings reach the backend only while isPlaying() holds; otherwise
 * they wait in the fields for the next play().
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> asConst(const std::shared_ptr<AudioClip>& clip) {
    return clip;
}

}  // namespace

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Must come before the clip changes, since isPlaying() measures against the length of clip_.
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    // NaN is caught first, because clamp would let it through.
    volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    pushVoiceState();
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    const bool playing = isPlaying();
    // Moves the start to that of the current round. With a length of 2, a start at 10 and now 15,
    // the remainder is 1 and the start becomes 14, so the clip ends at 16; with the old start it
    // would count as ended at once.
    if (playing && !loop && clip_->length > 0) {
        const double now = Time::unscaledTime();
        startedAt_ = now - std::fmod(now - startedAt_, static_cast<double>(clip_->length));
    }
    loop_ = loop;
    if (playing) pushVoiceState();
}

void AudioSource::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    pushVoiceState();
}

bool AudioSource::canPlay(const std::shared_ptr<AudioClip>& clip, const char* what) const {
    const std::string name = gameObject() ? gameObject()->name() : std::string("?");
    if (!isActiveAndEnabled()) {
        Log::warning("audio: '" + name + "' cannot " + what + ": the source is not active and enabled");
        return false;
    }
    if (!clip) {
        Log::warning("audio: '" + name + "' cannot " + what + ": no clip");
        return false;
    }
    return true;
}

void AudioSource::play() {
    if (!canPlay(clip_, "play")) return;
    stop();
    voice_ =
        Audio::backend().startVoice(Voice{asConst(clip_), gameObject()->name(), effectiveVolume(), loop_});
    startedAt_ = Time::unscaledTime();
}

void AudioSource::stop() {
    if (isPlaying()) Audio::backend().stopVoice(voice_);
    voice_ = {};
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!canPlay(clip, "play a one-shot")) return;
    float volume = effectiveVolume() * volumeScale;
    volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
    Audio::backend().playOneShot(Voice{asConst(clip), gameObject()->name(), volume, false});
}

bool AudioSource::isPlaying() const {
    if (!voice_ || !clip_) return false;
    if (loop_) return true;
    return Time::unscaledTime() - startedAt_ < clip_->length;
}

void AudioSource::pushVoiceState() {
    if (isPlaying()) Audio::backend().updateVoice(voice_, effectiveVolume(), loop_);
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace engine
