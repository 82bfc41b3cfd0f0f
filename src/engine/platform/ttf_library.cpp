// The font library's functions that the engine calls, defined with the library's own signatures (its
// header checks them) and forwarded to the real ones, looked up once. Without the library TTF_Init
// fails with an SDL error and the text paths draw nothing, as they do when a font is missing.
#include <SDL_ttf.h>

#include "engine/platform/lazy_library.h"
#include "engine/platform/media_libraries.h"

namespace {

void* symbol(const char* name) {
    return eng::lazy_symbol(eng::FONT_LIBRARY, name, "the game draws no text");
}

int missing() {
    return SDL_SetError("the font library cannot be opened");
}

}  // namespace

#define REAL(name) static const auto real = reinterpret_cast<decltype(&::name)>(symbol(#name))

extern "C" {

int TTF_Init(void) {
    REAL(TTF_Init);
    return real ? real() : missing();
}
int TTF_WasInit(void) {
    REAL(TTF_WasInit);
    return real ? real() : 0;
}
void TTF_Quit(void) {
    REAL(TTF_Quit);
    if (real) real();
}
TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    REAL(TTF_OpenFont);
    if (!real) missing();
    return real ? real(file, ptsize) : nullptr;
}
TTF_Font* TTF_OpenFontRW(SDL_RWops* src, int freesrc, int ptsize) {
    REAL(TTF_OpenFontRW);
    if (real) return real(src, freesrc, ptsize);
    if (freesrc && src) SDL_RWclose(src);
    missing();
    return nullptr;
}
void TTF_CloseFont(TTF_Font* font) {
    REAL(TTF_CloseFont);
    if (real) real(font);
}
void TTF_SetFontHinting(TTF_Font* font, int hinting) {
    REAL(TTF_SetFontHinting);
    if (real) real(font, hinting);
}
void TTF_SetFontKerning(TTF_Font* font, int allowed) {
    REAL(TTF_SetFontKerning);
    if (real) real(font, allowed);
}
int TTF_SizeUTF8(TTF_Font* font, const char* text, int* w, int* h) {
    REAL(TTF_SizeUTF8);
    return real ? real(font, text, w, h) : missing();
}
int TTF_FontLineSkip(const TTF_Font* font) {
    REAL(TTF_FontLineSkip);
    return real ? real(font) : 0;
}
SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
    REAL(TTF_RenderUTF8_Blended);
    if (!real) missing();
    return real ? real(font, text, fg) : nullptr;
}

}  // extern "C"
