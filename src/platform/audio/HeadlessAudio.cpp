/*
 * Records what it is asked to play and simulates how long each voice lasts. No timer removes ended
 * voices: the calls that use the voice map drop them first, so a late update or stop finds no
 * entry and logs nothing. One-shots are logged but never enter the map.
 */
#include "platform/audio/HeadlessAudio.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

double now() {
    return Engine::exists() ? Time::unscaledTime() : 0;
}

std::string clipName(const Voice& voice) {
    return voice.clip ? voice.clip->name : std::string();
}

}  // namespace

std::vector<AudioEvent> AudioLog::ofKind(AudioEvent::Kind kind) const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : events_)
        if (e.kind == kind) out.push_back(e);
    return out;
}

VoiceId HeadlessAudioBackend::startVoice(const Voice& voice) {
    dropEnded();
    VoiceId id = Audio::newVoiceId();
    voices_[id.value] = Live{voice, now()};
    log_.record({AudioEvent::Kind::Play, clipName(voice), voice.source, voice.volume, voice.loop});
    return id;
}

void HeadlessAudioBackend::updateVoice(VoiceId id, float volume, bool loop) {
    dropEnded();
    auto it = voices_.find(id.value);
    if (it == voices_.end()) return;
    Live& live = it->second;
    Voice& v = live.voice;
    const double length = v.clip ? v.clip->length : 0;
    // The same shift as in AudioSource::setLoop(), so both sides agree on the end. With a length
    // of 3, a start at 0 and the loop switched off at 7, the start becomes 6 and the voice is
    // dropped from 9 on.
    if (v.loop && !loop && length > 0) {
        const double t = now();
        live.startedAt = t - std::fmod(t - live.startedAt, length);
    }
    v.volume = volume;
    v.loop = loop;
    log_.record({AudioEvent::Kind::Update, clipName(v), v.source, volume, loop});
}

void HeadlessAudioBackend::stopVoice(VoiceId id) {
    dropEnded();
    auto it = voices_.find(id.value);
    if (it == voices_.end()) return;
    const Voice& v = it->second.voice;
    // Logged before the erase, because v refers into the map entry.
    log_.record({AudioEvent::Kind::Stop, clipName(v), v.source, v.volume, v.loop});
    voices_.erase(it);
}

void HeadlessAudioBackend::playOneShot(const Voice& voice) {
    log_.record({AudioEvent::Kind::OneShot, clipName(voice), voice.source, voice.volume, false});
}

int HeadlessAudioBackend::playingVoices() {
    dropEnded();
    return static_cast<int>(voices_.size());
}

void HeadlessAudioBackend::dropEnded() {
    const double t = now();
    std::erase_if(voices_, [t](const auto& entry) {
        const Live& live = entry.second;
        if (live.voice.loop) return false;
        // A voice without a clip has length 0, so unless it loops the next call drops it.
        const double length = live.voice.clip ? live.voice.clip->length : 0;
        return t - live.startedAt >= length;
    });
}

}  // namespace engine
