/*
 * Opens a mono float output device on a separate thread and feeds it from one SoundMixer. Open
 * publishes the mixer and the device together under _lock, and until then Play starts nothing and
 * SetMuted only stores the setting. Afterwards SDL's callback uses the mixer without taking _lock,
 * so the game's calls also take SDL's device lock, in that order.
 */
#include "frontend/sdl/SdlAudio.h"

#include <SDL.h>

#include <string>

#include "frontend/sdl/DriverPinning.h"
#include "platform/Log.h"

namespace frontend {
namespace {

constexpr int kSampleRate = 48000;
constexpr Uint16 kBufferFrames = 512;  // about 11 ms: a tap is heard with the step, not after it

}  // namespace

SdlAudio::SdlAudio(bool muted) : _muted(muted) {
    _opening = SDL_CreateThread(&SdlAudio::OpenOnThread, "sound device", this);
    if (!_opening) Open();  // no thread to spare: the first frame waits, the game still sounds
}

SdlAudio::~SdlAudio() {
    // Open writes this object's members, so it must have finished before _device is read or
    // anything is destroyed.
    if (_opening) SDL_WaitThread(_opening, nullptr);
    if (!_device) return;
    // Closing ends the callbacks while _mixer still exists; the members are destroyed after this
    // body.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::OpenOnThread(void* self) {
    static_cast<SdlAudio*>(self)->Open();
    return 0;
}

void SdlAudio::Open() {
    const auto fail = [this] {
        // SDL keeps its error text per thread, so it is read here, on the thread where the call
        // failed.
        const std::scoped_lock hold(_lock);
        _problem = std::string("no sound device (") + SDL_GetError() + "): the game runs silent";
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail();
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    auto mixer = std::make_unique<SoundMixer>(kSampleRate);
    // Opened paused: the callback runs only once the mixer is in place.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        fail();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    PinLoadedLibraries();  // the sound server's libraries, loaded just now
    {
        // A SetMuted during opening either stored its value before this block reads it, or waits
        // and then finds the device.
        const std::scoped_lock hold(_lock);
        mixer->SetMuted(_muted);
        _mixer = std::move(mixer);
        _device = device;
    }
    SDL_PauseAudioDevice(device, 0);
}

void SdlAudio::Fill(void* self, unsigned char* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    // SDL counts bytes and the mixer samples: 2048 bytes are 512 mono floats.
    audio->_mixer->Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

void SdlAudio::Play(const engine::AudioCues::Pending& sounds) {
    const std::scoped_lock hold(_lock);
    if (!_problem.empty()) {
        Log::Info(_problem);
        _problem.clear();
    }
    if (!_device) return;
    // Keeps Fill out while the mixer changes, so sounds asked for together start in the same
    // buffer.
    SDL_LockAudioDevice(_device);
    for (std::size_t i = 0; i < sounds.size(); ++i)
        if (sounds[i]) _mixer->Start(static_cast<SoundId>(i));
    SDL_UnlockAudioDevice(_device);
}

void SdlAudio::SetMuted(bool muted) {
    const std::scoped_lock hold(_lock);
    _muted = muted;
    if (!_device) return;
    SDL_LockAudioDevice(_device);
    _mixer->SetMuted(muted);
    SDL_UnlockAudioDevice(_device);
}

}  // namespace frontend
