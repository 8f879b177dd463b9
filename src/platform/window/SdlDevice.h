#pragma once

#include "platform/Device.h"

namespace platform::window {

// The device of a windowed run: store pages go through SDL's opener, which starts the desktop's
// own opener with the address as its one argument, never through a shell.
class SdlDevice : public Device {
  public:
    using Device::Device;
    // As SDL reads them from the desktop.
    std::vector<std::string> PreferredLocales() const override;

  protected:
    bool LaunchOpener(const std::string& url) override;
};

}  // namespace platform::window
