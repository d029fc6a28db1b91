#pragma once
// Plays the synthesized sounds over each other. The audio device's thread calls Mix; whoever
// calls Start from another thread holds the device's lock meanwhile (SdlAudio does).

#include <array>
#include <cstddef>
#include <vector>

#include "platform/Audio.h"

namespace frontend {

class SoundMixer {
public:
    static constexpr std::size_t kVoices = 12;

    explicit SoundMixer(int sampleRate);

    // The oldest voice gives way when all are busy. Muted, nothing starts.
    void Start(SoundId sound);
    // Mono samples; silence where nothing plays.
    void Mix(float* out, std::size_t frames);
    // Muting also silences what is playing.
    void SetMuted(bool muted);
    bool Muted() const { return _muted; }
    std::size_t PlayingVoices() const;
    const std::vector<float>& Samples(SoundId sound) const;

private:
    struct Voice {
        const std::vector<float>* samples = nullptr;
        std::size_t position = 0;
        std::size_t startedAt = 0;  // the order of starts, to find the oldest
    };

    std::array<std::vector<float>, static_cast<std::size_t>(SoundId::Count)> _sounds;
    std::array<Voice, kVoices> _voices{};
    std::size_t _starts = 0;
    bool _muted = false;
};

}  // namespace frontend
