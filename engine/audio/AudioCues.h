#pragma once
// The sounds the game asked for since the front end last looked. A sound asked for several
// times in one frame is played once: a stack of notes paid in one frame is one tick, not a
// louder one. Without this service in the world, Audio::Play does nothing.

#include <array>
#include <cstddef>

#include "engine/core/WorldSystem.h"
#include "platform/Audio.h"

namespace engine {

class AudioCues final : public WorldSystem {
public:
    static constexpr std::size_t kSoundCount = static_cast<std::size_t>(SoundId::Count);
    using Pending = std::array<bool, kSoundCount>;

    AudioCues() = default;
    AudioCues(const AudioCues&) = delete;
    AudioCues& operator=(const AudioCues&) = delete;

    void Play(SoundId sound);
    // What was asked for since the last call; the list is empty afterwards.
    Pending Take();

private:
    Pending _pending{};
};

}  // namespace engine
