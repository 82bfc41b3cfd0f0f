// The picture library's functions that the engine calls, defined with the library's own signatures
// (its header checks them) and forwarded to the real ones, looked up once. Without the library no
// picture loads: each loader already goes on without its picture, and saving a PNG fails.
#include <SDL_image.h>

#include <mutex>

#include "engine/platform/lazy_library.h"
#include "engine/platform/media_libraries.h"

namespace eng {

void start_opening_media_libraries() {
    static std::once_flag started;
    std::call_once(started, [] { open_libraries_ahead({IMAGE_LIBRARY, FONT_LIBRARY}); });
}

}  // namespace eng

namespace {

void* symbol(const char* name) {
    return eng::lazy_symbol(eng::IMAGE_LIBRARY, name, "the game shows no pictures");
}

int missing() {
    return SDL_SetError("the picture library cannot be opened");
}

}  // namespace

#define REAL(name) static const auto real = reinterpret_cast<decltype(&::name)>(symbol(#name))

extern "C" {

int IMG_Init(int flags) {
    REAL(IMG_Init);
    if (!real) missing();
    return real ? real(flags) : 0;
}
void IMG_Quit(void) {
    // Nothing to take down in a run that never loaded a picture: the library is not opened for it.
    if (void* real = eng::opened_symbol(eng::IMAGE_LIBRARY, "IMG_Quit"))
        reinterpret_cast<decltype(&::IMG_Quit)>(real)();
}
SDL_Surface* IMG_Load(const char* file) {
    REAL(IMG_Load);
    if (!real) missing();
    return real ? real(file) : nullptr;
}
SDL_Surface* IMG_LoadSizedSVG_RW(SDL_RWops* src, int width, int height) {
    REAL(IMG_LoadSizedSVG_RW);
    if (!real) missing();
    return real ? real(src, width, height) : nullptr;
}
int IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* dst, int freedst) {
    REAL(IMG_SavePNG_RW);
    if (real) return real(surface, dst, freedst);
    if (freedst && dst) SDL_RWclose(dst);
    return missing();
}

}  // extern "C"
