#include "platform/window/AudioOutput.h"

#include <SDL.h>
#if PRANKHOUSE_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include <string>

namespace platform::window {

namespace {

#if PRANKHOUSE_HAS_ALSA
void Quietly(const char*, int, const char*, int, const char*, ...) {}
#endif

// While the sound library looks for a device, the ALSA library would print each probe that
// finds no card (about ten lines on a machine without one) before the game could say in one
// line that it plays silently. Its reporter is quiet for that while, and then as it was.
class QuietProbe {
  public:
#if PRANKHOUSE_HAS_ALSA
    QuietProbe() {
        snd_lib_error_set_handler(&Quietly);
    }
    ~QuietProbe() {
        snd_lib_error_set_handler(nullptr);
    }
#else
    QuietProbe() = default;
#endif
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;
};

}  // namespace

bool AudioOutput::Open(ErrorLog& log) {
    if (device_) return true;
    QuietProbe quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Write(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioOutput::Feed;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        log.Write(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        Close();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
}

void AudioOutput::Feed(void* self, uint8_t* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    // A frame is two floats, so 8192 bytes hold 1024 frames.
    int frames = bytes / static_cast<int>(2 * sizeof(float));
    out->mixer_.Mix(reinterpret_cast<float*>(stream), frames, 2);
}

}  // namespace platform::window
