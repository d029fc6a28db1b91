#pragma once
// Sound effects. The game says which moment just happened; the front end plays its sound, or
// nothing when it is muted, when there is no sound device or when the world runs headless.
// Nothing the game does depends on whether a sound was heard.
//
//   Audio::Play(SoundId::PickUp);

enum class SoundId {
    PickUp = 0,
    Drop = 1,
    NoteCollected = 2,
    ZonePaid = 3,
    ZoneOpened = 4,
    LevelWon = 5,
    Count
};

namespace Audio {
void Play(SoundId sound);
}  // namespace Audio
