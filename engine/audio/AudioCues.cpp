#include "engine/audio/AudioCues.h"

#include "engine/core/Assert.h"

namespace engine {
namespace {
AudioCues* current = nullptr;
}  // namespace

AudioCues::AudioCues() {
    PY_ASSERT(current == nullptr, "a world has one list of sound cues");
    current = this;
}

AudioCues::~AudioCues() {
    current = nullptr;
}

AudioCues* AudioCues::TryCurrent() {
    return current;
}

void AudioCues::Play(SoundId sound) {
    auto index = static_cast<std::size_t>(sound);
    if (index < kSoundCount) _pending[index] = true;
}

AudioCues::Pending AudioCues::Take() {
    Pending taken = _pending;
    _pending.fill(false);
    return taken;
}

}  // namespace engine

void Audio::Play(SoundId sound) {
    if (auto* cues = engine::AudioCues::TryCurrent()) cues->Play(sound);
}
