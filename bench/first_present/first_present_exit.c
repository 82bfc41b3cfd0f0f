// Preloaded into a program (LD_PRELOAD), this ends the process as soon as its first frame has been
// presented, so that the whole-process wall time of the run is the time to its first frame as the
// player gets it, loader and all, measured from outside. scripts/bench times the game's opening
// with it.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <unistd.h>

// Declared here rather than taken from SDL's header: the shim links nothing of SDL, so the
// program's own libraries load in the order they would without it.
struct SDL_Renderer;

__attribute__((visibility("default"))) void SDL_RenderPresent(struct SDL_Renderer* renderer) {
    typedef void (*Present)(struct SDL_Renderer*);
    // The next definition after this one is SDL's own.
    Present real = 0;
    *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");  // POSIX's way from an object pointer

    if (real) real(renderer);
    _exit(0);
}
