#pragma once

#include <cstdint>

#include "platform/ErrorLog.h"
#include "platform/window/Mixer.h"

namespace platform::window {

// The sound device, fed from the mixer on the audio thread. Without a device the game plays
// on in silence and says so once.
class AudioOutput {
  public:
    explicit AudioOutput(Mixer& mixer) : mixer_(mixer) {}
    ~AudioOutput() { Close(); }
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool Open(ErrorLog& log);
    void Close();
    bool open() const { return device_ != 0; }

  private:
    static void Feed(void* self, uint8_t* stream, int bytes);
    Mixer& mixer_;
    uint32_t device_ = 0;
    bool started_ = false;
};

}  // namespace platform::window
