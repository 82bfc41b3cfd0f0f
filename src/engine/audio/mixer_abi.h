#pragma once
// The plain C interface between the engine and the sound mixer module. The module links the mixer
// library and, through it, every decoder and sound-server client it was built with; the program
// itself links none of them, so its start does not wait for the loader to map and relocate them.
// The engine opens the module on the worker that opens the sound device. Plain C keeps the boundary
// free of C++ types.
// The header is written in C: C's headers and typedefs, not their C++ forms.
// NOLINTBEGIN(modernize-deprecated-headers, modernize-use-using, modernize-redundant-void-arg)
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Raised whenever a call below changes its meaning; the engine refuses a module of another version.
#define ORVANE_MIXER_ABI_VERSION 1
// The one symbol the module exports: returns its table of calls.
#define ORVANE_MIXER_ENTRY "orvane_mixer_module"

typedef struct orvane_mixer orvane_mixer;
typedef struct orvane_mixer_sound orvane_mixer_sound;
typedef struct orvane_mixer_voice orvane_mixer_voice;

typedef struct orvane_mixer_api {
    uint32_t abi_version;  // ORVANE_MIXER_ABI_VERSION
    uint32_t struct_size;  // sizeof(orvane_mixer_api) as the module was built

    // Opens the mixer on the default sound device. With `audio_started` nonzero the caller has
    // already started SDL's audio part once, and the mixer takes that over. Null on failure, with a
    // message in `error`.
    orvane_mixer* (*open)(int audio_started, char* error, size_t error_size);
    // Halts and frees the mixer. With `leave_device_open` the device is left for the process's end to
    // close; returns nonzero when it was.
    int (*close)(orvane_mixer* mixer, int leave_device_open);
    // The device's sample rate and channel count.
    void (*output_format)(const orvane_mixer* mixer, int* rate, int* channels);
    // Error text of the last failed call on `mixer`; valid until the next call on it.
    const char* (*last_error)(const orvane_mixer* mixer);

    // Loads a file; nonzero `stream` selects the one music stream. Null when it cannot be read.
    orvane_mixer_sound* (*load)(orvane_mixer* mixer, const char* path, int stream);
    // A sound of interleaved signed 16-bit samples (copied) in the device's format; null otherwise.
    orvane_mixer_sound* (*from_samples)(orvane_mixer* mixer, const int16_t* samples, size_t count, int rate,
                                        int channels);
    // A sound stays valid while a voice plays it, whenever it is freed.
    void (*free_sound)(orvane_mixer_sound* sound);
    // Length in seconds (0 when unknown).
    double (*sound_length)(const orvane_mixer_sound* sound);

    // Starts a sound from `from` seconds at a linear gain; null when it cannot start.
    orvane_mixer_voice* (*play)(orvane_mixer* mixer, orvane_mixer_sound* sound, double from, int loop,
                                float gain);
    // Stops the voice and frees it.
    void (*free_voice)(orvane_mixer_voice* voice);
    double (*voice_position)(const orvane_mixer_voice* voice);
    int (*voice_playing)(const orvane_mixer_voice* voice);
    // Nonzero when another stream took the one music stream from the voice.
    int (*voice_preempted)(const orvane_mixer_voice* voice);
    void (*voice_set_gain)(orvane_mixer_voice* voice, float gain);
    void (*voice_stop)(orvane_mixer_voice* voice);
    // Called once per frame with the frame's length.
    void (*voice_advance)(orvane_mixer_voice* voice, double dt);
} orvane_mixer_api;

typedef const orvane_mixer_api* (*orvane_mixer_entry_fn)(void);

#ifdef __cplusplus
}
#endif
// NOLINTEND(modernize-deprecated-headers, modernize-use-using, modernize-redundant-void-arg)
