/*
 * Holds one pending flag per sound: Play raises it, Take hands out the whole set and lowers it, so
 * repeats between two takes merge.
 */
#include "engine/audio/AudioCues.h"

#include "engine/core/World.h"

namespace engine {

void AudioCues::Play(SoundId sound) {
    auto index = static_cast<std::size_t>(sound);
    // SoundId::Count and anything beyond it is ignored rather than written past the array.
    if (index < kSoundCount) _pending[index] = true;
}

AudioCues::Pending AudioCues::Take() {
    Pending taken = _pending;
    _pending.fill(false);
    return taken;
}

}  // namespace engine

void Audio::Play(SoundId sound) {
    if (auto* cues = engine::TryCurrentService<engine::AudioCues>()) cues->Play(sound);
}
