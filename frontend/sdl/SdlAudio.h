#pragma once
// The sound device: the synthesized effects mixed on SDL's audio thread. Opening it (SDL's
// probing of the system's sound servers, the effects' synthesis) takes a tenth of a second
// or more, so it happens on a thread of its own while the window shows its first frames;
// sounds asked for before the device is there are not heard. No device is not an error: the
// game runs silent and the log says so once (from the game's thread, at the next sounds).

#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioCues.h"
#include "frontend/core/SoundMixer.h"

struct SDL_Thread;

namespace frontend {

class SdlAudio {
public:
    // Starts opening the device; `muted` is the player's sound setting until SetMuted.
    explicit SdlAudio(bool muted = false);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(const engine::AudioCues::Pending& sounds);
    void SetMuted(bool muted);

private:
    static void Fill(void* self, unsigned char* stream, int bytes);
    static int OpenOnThread(void* self);
    void Open();

    std::mutex _lock;  // the device and the setting, between the opening thread and the game's
    unsigned int _device = 0;
    bool _muted;
    std::string _problem;  // why there is no device, for the game's thread to log
    std::unique_ptr<SoundMixer> _mixer;
    // An SDL thread, not a std::thread: SDL frees what it keeps per thread (its error text)
    // only for threads it made.
    SDL_Thread* _opening = nullptr;
};

}  // namespace frontend
