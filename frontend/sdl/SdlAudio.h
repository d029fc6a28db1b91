#pragma once
// The sound device: the synthesized effects mixed on SDL's audio thread. No device is not an
// error: the game runs silent and the log says so once.

#include <memory>

#include "engine/audio/AudioCues.h"
#include "frontend/core/SoundMixer.h"

namespace frontend {

class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const { return _device != 0; }
    void Play(const engine::AudioCues::Pending& sounds);
    void SetMuted(bool muted);

private:
    static void Fill(void* self, unsigned char* stream, int bytes);

    unsigned int _device = 0;
    std::unique_ptr<SoundMixer> _mixer;
};

}  // namespace frontend
