/*
 * Hands addresses to SDL's opener and lists the desktop's languages.
 */
#include "platform/window/SdlDevice.h"

#include <SDL.h>

namespace platform::window {

bool SdlDevice::LaunchOpener(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

std::vector<std::string> SdlDevice::PreferredLocales() const {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    // The list ends at an entry without a language and may be null; the country is optional,
    // giving "en_US" or just "en".
    for (SDL_Locale* l = list; l && l->language; ++l)
        locales.push_back(std::string(l->language) +
                          (l->country ? "_" + std::string(l->country) : ""));
    SDL_free(list);
    return locales;
}

}  // namespace platform::window
