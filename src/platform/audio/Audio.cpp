/*
 * Holds the one audio backend of the process, which is never null, and the counter that gives
 * voices their ids.
 */
#include "platform/audio/AudioBackend.h"
#include "platform/audio/HeadlessAudio.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& installed() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& Audio::backend() {
    return *installed();
}

std::unique_ptr<AudioBackend> Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<HeadlessAudioBackend>();
    // The swap leaves the replaced backend in the parameter; returning it makes the caller its
    // owner.
    std::swap(installed(), backend);
    return backend;
}

AudioLog* Audio::log() {
    auto* headless = dynamic_cast<HeadlessAudioBackend*>(installed().get());
    return headless ? &headless->log() : nullptr;
}

VoiceId Audio::newVoiceId() {
    static uint64_t next = 0;
    // Ids start at 1, because 0 marks an empty id.
    return VoiceId{++next};
}

}  // namespace engine
