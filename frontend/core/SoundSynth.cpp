/*
 * Renders each sound effect as mono samples by adding up a few decaying sine tones.
 * SynthesizeSound sizes the buffer from ShapeOf, has AddTone mix in each entry of TonesOf, then
 * scales the result to the shape's peak. The two tables must agree, because a tone that runs past
 * the buffer is cut off.
 */
#include "frontend/core/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace frontend {
namespace {

struct Tone {
    float start, length;    // seconds
    float fromHz, toHz;     // a sweep when they differ
    float gain;             // before the whole sound is scaled to its peak
    float overtone = 0.3f;  // share of the octave above: rounder than a bare sine
};

constexpr float kAttack = 0.004f;

// C major around the fifth octave: every chime agrees with every other.
constexpr float kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kC6 = 1046.5f, kG4 = 392.0f;

// The arrays are static, so the returned span stays valid after the call; Count or an unknown id
// gives an empty span and thus no tones.
std::span<const Tone> TonesOf(SoundId sound) {
    switch (sound) {
        case SoundId::PickUp:
            static constexpr Tone pickUp[] = {{0, 0.09f, 520, 900, 1}};
            return pickUp;
        case SoundId::Drop:
            static constexpr Tone drop[] = {{0, 0.11f, 340, 170, 1, 0.15f}};
            return drop;
        case SoundId::NoteCollected:
            static constexpr Tone note[] = {{0, 0.07f, 987.8f, 987.8f, 0.8f},
                                            {0.05f, 0.11f, 1318.5f, 1318.5f, 1}};
            return note;
        case SoundId::ZonePaid:
            static constexpr Tone paid[] = {{0, 0.05f, 1760, 1660, 1, 0.1f}};
            return paid;
        case SoundId::ZoneOpened:
            static constexpr Tone opened[] = {{0, 0.18f, kC5, kC5, 1},
                                              {0.09f, 0.18f, kE5, kE5, 1},
                                              {0.18f, 0.18f, kG5, kG5, 1},
                                              {0.27f, 0.18f, kC6, kC6, 1}};
            return opened;
        case SoundId::LevelWon:
            static constexpr Tone won[] = {{0, 0.14f, kG4, kG4, 1},      {0.1f, 0.14f, kC5, kC5, 1},
                                           {0.2f, 0.14f, kE5, kE5, 1},   {0.3f, 0.8f, kC5, kC5, 0.6f},
                                           {0.3f, 0.8f, kE5, kE5, 0.6f}, {0.3f, 0.8f, kG5, kG5, 0.6f},
                                           {0.3f, 0.8f, kC6, kC6, 0.5f}};
            return won;
        case SoundId::Count:
            break;
    }
    return {};
}

void AddTone(const Tone& tone, int sampleRate, std::vector<float>& out) {
    const auto rate = static_cast<float>(sampleRate);
    const auto first = static_cast<std::size_t>(tone.start * rate);
    const auto count = static_cast<std::size_t>(tone.length * rate);
    // Summing the phase step by step keeps the wave continuous while the pitch sweeps; sin(2 pi hz
    // t) with a changing hz would not follow the intended pitch.
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        float t = static_cast<float>(i) / rate;
        float u = static_cast<float>(i) / static_cast<float>(count);
        // Both frequencies must be above zero. Halfway through the 520 to 900 Hz sweep the ratio
        // gives about 684 Hz, where a straight line would give 710.
        float hz = tone.fromHz * std::pow(tone.toHz / tone.fromHz, u);  // even in pitch, not in hertz
        phase += 2.0 * std::numbers::pi * hz / rate;
        float attack = std::min(1.0f, t / kAttack);
        float tail = (1.0f - u) * (1.0f - u);  // reaches silence exactly at the end: no click
        float envelope = attack * tail * std::exp(-2.5f * u);
        float wave = static_cast<float>(std::sin(phase) + tone.overtone * std::sin(2.0 * phase));
        out[first + i] += tone.gain * envelope * wave;
    }
}

}  // namespace

SoundShape ShapeOf(SoundId sound) {
    switch (sound) {
        case SoundId::PickUp:
            return {0.09f, 0.45f};
        case SoundId::Drop:
            return {0.11f, 0.5f};
        case SoundId::NoteCollected:
            return {0.16f, 0.4f};
        case SoundId::ZonePaid:
            return {0.05f, 0.25f};
        case SoundId::ZoneOpened:
            return {0.45f, 0.5f};
        case SoundId::LevelWon:
            return {1.1f, 0.55f};
        case SoundId::Count:
            break;
    }
    return {0, 0};
}

std::vector<float> SynthesizeSound(SoundId sound, int sampleRate) {
    SoundShape shape = ShapeOf(sound);
    std::vector<float> samples(static_cast<std::size_t>(shape.seconds * static_cast<float>(sampleRate)),
                               0.0f);
    for (const Tone& tone : TonesOf(sound)) AddTone(tone, sampleRate, samples);
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Tone gains only set the balance within a sound; the final level comes from peak. A loudest
    // sample of 1.5 and a peak of 0.45 scale everything by 0.3. The test avoids dividing by zero
    // for a silent buffer.
    if (loudest > 0)
        for (float& s : samples) s *= shape.peak / loudest;
    return samples;
}

}  // namespace frontend
