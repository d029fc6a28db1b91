/*
 * Plays sound cues through an SDL audio device. The constructor opens the device and starts it.
 * From then on SDL calls Fill on its own thread for samples, while Play and SetMuted change the
 * same mixer from the caller's thread under the device lock. Without a device those two return at
 * once.
 */
#include "frontend/sdl/SdlAudio.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"

namespace frontend {
namespace {

constexpr int kSampleRate = 48000;
constexpr Uint16 kBufferFrames = 512;  // about 11 ms: a tap is heard with the step, not after it

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no sound device (") + SDL_GetError() + "): the game runs silent");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The mixer has to exist before the device is started, because Fill uses it without a check.
    _mixer = std::make_unique<SoundMixer>(kSampleRate);
    // The last 0 allows no changes, so SDL converts if needed and Fill gets mono floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        Log::Info(std::string("no sound device (") + SDL_GetError() + "): the game runs silent");
        _mixer.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudio::~SdlAudio() {
    if (!_device) return;
    // Closing the device ends the callbacks before the mixer is destroyed.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, unsigned char* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    // SDL counts bytes, the mixer floats: 2048 bytes are 512 samples.
    audio->_mixer->Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

void SdlAudio::Play(const engine::AudioCues::Pending& sounds) {
    if (!_device) return;
    SDL_LockAudioDevice(_device);
    for (std::size_t i = 0; i < sounds.size(); ++i)
        if (sounds[i]) _mixer->Start(static_cast<SoundId>(i));
    SDL_UnlockAudioDevice(_device);
}

void SdlAudio::SetMuted(bool muted) {
    if (!_device) return;
    SDL_LockAudioDevice(_device);
    _mixer->SetMuted(muted);
    SDL_UnlockAudioDevice(_device);
}

}  // namespace frontend
