/*
 * Opens an SDL playback device whose callback pulls stereo float samples from the mixer, and shuts
 * it down again.
 */
#include "platform/window/AudioOutput.h"

#include <SDL.h>

#include <string>

namespace platform::window {

bool AudioOutput::Open(ErrorLog& log) {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Write(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    // Kept apart from device_ so that Close can still shut the subsystem down when opening the
    // device fails.
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioOutput::Feed;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The final 0 allows no change of format, so Feed can count on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        log.Write(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        Close();
        return false;
    }
    // SDL opens a device paused; this starts the callbacks.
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
