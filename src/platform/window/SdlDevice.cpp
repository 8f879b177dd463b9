/*
 * Hands a URL to SDL_OpenURL, whose zero for success becomes true.
 */
#include "platform/window/SdlDevice.h"

#include <SDL.h>

namespace platform::window {

bool SdlDevice::LaunchOpener(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform::window
