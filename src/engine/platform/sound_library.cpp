// The sound mixer library is opened when sound is first asked for rather than at program start: with
// the decoders and synthesisers it brings it is some thirty shared objects, and headless runs (tests,
// scripts, tools) play no sound at all. Each function the engine calls is defined here with the
// library's own signature (its header checks it) and forwards to the real one, looked up once. When
// the library cannot be opened, Mix_Init and Mix_OpenAudio fail with an SDL error, so the sound
// server goes on silently as it does without a device.
#include <SDL_mixer.h>

#include "engine/platform/lazy_library.h"
#include "engine/platform/media_libraries.h"

namespace {

void* symbol(const char* name) {
    return eng::lazy_symbol(eng::SOUND_LIBRARY, name, "the game plays without sound", true);
}

}  // namespace

#define REAL(name) static const auto real = reinterpret_cast<decltype(&::name)>(symbol(#name))

extern "C" {

int Mix_Init(int flags) {
    REAL(Mix_Init);
    if (!real) SDL_SetError("the sound mixer library cannot be opened");
    return real ? real(flags) : 0;
}
void Mix_Quit(void) {
    REAL(Mix_Quit);
    if (real) real();
}
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    REAL(Mix_OpenAudio);
    if (!real) SDL_SetError("the sound mixer library cannot be opened");
    return real ? real(frequency, format, channels, chunksize) : -1;
}
void Mix_CloseAudio(void) {
    REAL(Mix_CloseAudio);
    if (real) real();
}
int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    REAL(Mix_QuerySpec);
    return real ? real(frequency, format, channels) : 0;
}
int Mix_AllocateChannels(int numchans) {
    REAL(Mix_AllocateChannels);
    return real ? real(numchans) : 0;
}
void Mix_ChannelFinished(void(SDLCALL* channel_finished)(int channel)) {
    REAL(Mix_ChannelFinished);
    if (real) real(channel_finished);
}
void Mix_SetPostMix(void(SDLCALL* mix_func)(void* udata, Uint8* stream, int len), void* arg) {
    REAL(Mix_SetPostMix);
    if (real) real(mix_func, arg);
}
int Mix_RegisterEffect(int chan, Mix_EffectFunc_t f, Mix_EffectDone_t d, void* arg) {
    REAL(Mix_RegisterEffect);
    return real ? real(chan, f, d, arg) : 0;
}

Mix_Chunk* Mix_LoadWAV(const char* file) {
    REAL(Mix_LoadWAV);
    return real ? real(file) : nullptr;
}
Mix_Chunk* Mix_QuickLoad_RAW(Uint8* mem, Uint32 len) {
    REAL(Mix_QuickLoad_RAW);
    return real ? real(mem, len) : nullptr;
}
void Mix_FreeChunk(Mix_Chunk* chunk) {
    REAL(Mix_FreeChunk);
    if (real) real(chunk);
}
int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    REAL(Mix_PlayChannel);
    return real ? real(channel, chunk, loops) : -1;
}
int Mix_HaltChannel(int channel) {
    REAL(Mix_HaltChannel);
    return real ? real(channel) : 0;
}
int Mix_Volume(int channel, int volume) {
    REAL(Mix_Volume);
    return real ? real(channel, volume) : 0;
}

Mix_Music* Mix_LoadMUS(const char* file) {
    REAL(Mix_LoadMUS);
    return real ? real(file) : nullptr;
}
void Mix_FreeMusic(Mix_Music* music) {
    REAL(Mix_FreeMusic);
    if (real) real(music);
}
int Mix_PlayMusic(Mix_Music* music, int loops) {
    REAL(Mix_PlayMusic);
    return real ? real(music, loops) : -1;
}
int Mix_HaltMusic(void) {
    REAL(Mix_HaltMusic);
    return real ? real() : 0;
}
int Mix_PlayingMusic(void) {
    REAL(Mix_PlayingMusic);
    return real ? real() : 0;
}
int Mix_VolumeMusic(int volume) {
    REAL(Mix_VolumeMusic);
    return real ? real(volume) : 0;
}
double Mix_GetMusicPosition(Mix_Music* music) {
    REAL(Mix_GetMusicPosition);
    return real ? real(music) : -1.0;
}
int Mix_SetMusicPosition(double position) {
    REAL(Mix_SetMusicPosition);
    return real ? real(position) : -1;
}
double Mix_MusicDuration(Mix_Music* music) {
    REAL(Mix_MusicDuration);
    return real ? real(music) : -1.0;
}

}  // extern "C"
