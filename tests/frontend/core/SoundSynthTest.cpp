/*
 * Synthesises each sound and measures its samples against the shape declared for it, then
 * overloads a mixer and mutes it. Everything runs on buffers in memory, so no audio device is
 * opened.
 */
#include "frontend/core/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frontend/core/SoundMixer.h"

namespace frontend {
namespace {

constexpr int kRate = 48000;

TEST(SoundSynth, EachSoundHasItsLengthAndPeakAndStartsAndEndsSilent) {
    for (int i = 0; i < static_cast<int>(SoundId::Count); ++i) {
        const auto id = static_cast<SoundId>(i);
        const SoundShape shape = ShapeOf(id);
        const std::vector<float> samples = SynthesizeSound(id, kRate);
        // The length may be off by one sample, as a duration need not be a whole number of them.
        EXPECT_NEAR(static_cast<float>(samples.size()) / kRate, shape.seconds, 1.0f / kRate) << i;
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        EXPECT_NEAR(peak, shape.peak, 1e-4f) << i;
        // A jump from or to silence at either end would be heard as a click.
        EXPECT_LT(std::fabs(samples.front()), 0.02f) << i;
        EXPECT_LT(std::fabs(samples.back()), 0.02f) << i;
    }
    // A short tick while paying, a long fanfare for the win.
    EXPECT_LT(ShapeOf(SoundId::ZonePaid).seconds, ShapeOf(SoundId::PickUp).seconds);
    EXPECT_GT(ShapeOf(SoundId::LevelWon).seconds, 1.0f);
}

TEST(SoundMixer, VoicesOverlapStayInRangeAndMutingSilences) {
    SoundMixer mixer(kRate);
    for (int i = 0; i < 20; ++i) mixer.Start(SoundId::LevelWon);
    EXPECT_EQ(mixer.PlayingVoices(), SoundMixer::kVoices);  // the oldest gave way
    std::vector<float> out(4800);
    mixer.Mix(out.data(), out.size());
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s >= -1 && s <= 1; }));
    // The buffer holds 0.1 s and the fanfare lasts over 1 s, so voices are still running when the
    // mute comes: the silence is not theirs running out.
    mixer.SetMuted(true);
    mixer.Start(SoundId::PickUp);
    mixer.Mix(out.data(), out.size());
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
}

}  // namespace
}  // namespace frontend
