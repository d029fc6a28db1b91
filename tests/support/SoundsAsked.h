#pragma once
// What the game asked the speakers for: the sound cues of a test world, read frame by frame.
//
//   SoundsAsked sounds(world);
//   frame_steps::RunUntil(world, 2, [&] { sounds.Listen(); return false; });
//   EXPECT_EQ(sounds.Frames(SoundId::ZonePaid), 3);

#include <array>
#include <cstddef>

#include "engine/audio/AudioCues.h"
#include "engine/core/World.h"

class SoundsAsked {
public:
    explicit SoundsAsked(engine::World& world) : _cues(world.Service<engine::AudioCues>()) { _cues.Take(); }

    // Notes what was asked for since the last look; call it once a frame.
    void Listen() {
        const engine::AudioCues::Pending asked = _cues.Take();
        for (std::size_t i = 0; i < asked.size(); ++i) _frames[i] += asked[i] ? 1 : 0;
    }
    // In how many of the frames listened to the sound was asked for.
    int Frames(SoundId sound) const { return _frames[static_cast<std::size_t>(sound)]; }
    // Whether the sound was asked for since the last look, forgetting the rest.
    bool AskedNow(SoundId sound) { return _cues.Take()[static_cast<std::size_t>(sound)]; }

private:
    engine::AudioCues& _cues;
    std::array<int, engine::AudioCues::kSoundCount> _frames{};
};
