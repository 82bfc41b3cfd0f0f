#include "engine/app/sdl_session.h"

#include <SDL_image.h>

#include <mutex>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// The one count SDL itself asks for: it is a single library per process, so whoever shuts it down
// must know that nobody else still uses it.
struct Sessions {
    std::mutex mutex;
    int open = 0;
};

Sessions& sessions() {
    static Sessions s;
    return s;
}

}  // namespace

std::unique_ptr<SdlSession> SdlSession::open(std::string* error) {
    std::lock_guard lock(sessions().mutex);
    // SDL counts the starts of each of its parts, so every session starts its own share.
    Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(subsystems) != 0) {
        // Sound is not worth failing for: go on without it.
        subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
        if (SDL_InitSubSystem(subsystems) != 0) {
            if (error) *error = std::string("SDL_Init: ") + SDL_GetError();
            return nullptr;
        }
        log_warning(std::string("no sound device: ") + SDL_GetError());
    }
    ++sessions().open;
    return std::unique_ptr<SdlSession>(new SdlSession(subsystems));
}

SdlSession::~SdlSession() {
    std::lock_guard lock(sessions().mutex);
    if (--sessions().open > 0) {
        SDL_QuitSubSystem(subsystems_);
        return;
    }
    IMG_Quit();
    // A sound device left open for the end of the process stays open (audio_backend.h).
    if (audio::device_left_open())
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    else
        SDL_Quit();
}

int SdlSession::open_count() {
    std::lock_guard lock(sessions().mutex);
    return sessions().open;
}

}  // namespace eng
