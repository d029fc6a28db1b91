#pragma once
// The game's sound effects, made from a few tones at start: short, bright and soft at the
// edges, as players of casual games expect them. No sample files ship with the game.
//
//   PickUp         a quick rising blip         0.09 s
//   Drop           a low falling plop          0.11 s
//   NoteCollected  two high coin notes         0.16 s
//   ZonePaid       a tiny tick                 0.05 s (repeats fast while paying)
//   ZoneOpened     a rising four-note chime    0.45 s
//   LevelWon       a little fanfare and chord  1.10 s

#include <vector>

#include "platform/Audio.h"

namespace frontend {

struct SoundShape {
    float seconds;
    float peak;  // the loudest sample, 0 to 1: ticks are quieter than fanfares
};

SoundShape ShapeOf(SoundId sound);
// Mono samples in [-1, 1] at `sampleRate`; every sound starts and ends at silence.
std::vector<float> SynthesizeSound(SoundId sound, int sampleRate);

}  // namespace frontend
