/*
 * Hands an address to SDL and turns its zero-on-success result into a bool.
 */
#include "engine/platform/open_url.h"

#include <SDL.h>

namespace eng {

bool open_url(const std::string& address, std::string* error) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
}

}  // namespace eng
