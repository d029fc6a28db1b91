/*
 * Renders every sound once up front, then mixes by adding up to twelve voices that read those
 * buffers. Voices hold pointers into _sounds, so the buffers must stay unchanged while a voice
 * plays.
 */
#include "frontend/core/SoundMixer.h"

#include <algorithm>

#include "frontend/core/SoundSynth.h"

namespace frontend {

SoundMixer::SoundMixer(int sampleRate) {
    for (std::size_t i = 0; i < _sounds.size(); ++i)
        _sounds[i] = SynthesizeSound(static_cast<SoundId>(i), sampleRate);
}

const std::vector<float>& SoundMixer::Samples(SoundId sound) const {
    return _sounds[static_cast<std::size_t>(sound)];
}

void SoundMixer::Start(SoundId sound) {
    if (_muted || static_cast<std::size_t>(sound) >= _sounds.size()) return;
    Voice* chosen = &_voices[0];
    for (Voice& v : _voices) {
        if (!v.samples) {
            chosen = &v;
            break;
        }
        // Reached only while no free voice has turned up; the lowest start number is the oldest.
        if (v.startedAt < chosen->startedAt) chosen = &v;
    }
    *chosen = {&Samples(sound), 0, ++_starts};
}

void SoundMixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : _voices) {
        if (!v.samples) continue;
        std::size_t n = std::min(frames, v.samples->size() - v.position);
        for (std::size_t i = 0; i < n; ++i) out[i] += (*v.samples)[v.position + i];
        v.position += n;
        // Clearing the pointer frees the voice for Start; an empty sound ends here on its first
        // mix.
        if (v.position >= v.samples->size()) v = {};
    }
    // Overlapping voices can add up past full scale.
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SoundMixer::SetMuted(bool muted) {
    _muted = muted;
    if (muted) _voices.fill({});
}

std::size_t SoundMixer::PlayingVoices() const {
    return static_cast<std::size_t>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.samples; }));
}

}  // namespace frontend
