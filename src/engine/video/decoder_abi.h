#pragma once
// The plain C interface between the engine and the video decoder module. The module links the
// large media libraries; the engine opens it only when a video is first played, so a start that
// plays no video never pays for loading them. Plain C keeps the boundary free of C++ types, so
// the header is written in C: C's headers and typedefs, not their C++ forms.
// NOLINTBEGIN(modernize-deprecated-headers, modernize-use-using, modernize-redundant-void-arg)
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Raised whenever a call below changes its meaning; the engine refuses a module of another version.
#define ORVANE_VIDEO_ABI_VERSION 1
// The one symbol the module exports: returns its table of calls.
#define ORVANE_VIDEO_ENTRY "orvane_video_module"

typedef struct orvane_video_stream orvane_video_stream;

typedef struct orvane_video_info {
    int width;
    int height;
    double frame_rate;  // frames per second as the file states it, 0 when unknown
    double duration;    // seconds from the container, 0 when unknown
} orvane_video_info;

typedef void (*orvane_sample_sink)(void* user, const int16_t* samples, size_t count);

typedef struct orvane_video_api {
    uint32_t abi_version;  // ORVANE_VIDEO_ABI_VERSION
    uint32_t struct_size;  // sizeof(orvane_video_api) as the module was built

    // Opens the first video stream of a file. Null on failure, with a message in `error`.
    orvane_video_stream* (*open)(const char* path, char* error, size_t error_size);
    void (*close)(orvane_video_stream* stream);
    void (*info)(const orvane_video_stream* stream, orvane_video_info* out);
    // Decodes the next picture and gives its time in seconds; 0 at the end of the stream.
    int (*next_frame)(orvane_video_stream* stream, double* pts);
    // Size of the picture last decoded.
    void (*frame_size)(const orvane_video_stream* stream, int* width, int* height);
    // Converts the picture last decoded to RGBA into `pixels` (width × height × 4 bytes, the size
    // frame_size gave); 0 when it cannot be converted.
    int (*convert_rgba)(orvane_video_stream* stream, uint8_t* pixels, int width, int height);

    // Decodes a file's whole sound track as interleaved signed 16-bit samples at `rate` and
    // `channels`, handed to `sink` (possibly in pieces). 0 when there is no sound or it fails.
    int (*decode_audio)(const char* path, int rate, int channels, orvane_sample_sink sink, void* user);
    // Length in seconds of a file holding sound or pictures; negative when it cannot be read.
    double (*probe_length)(const char* path);
} orvane_video_api;

typedef const orvane_video_api* (*orvane_video_entry_fn)(void);

#ifdef __cplusplus
}
#endif
// NOLINTEND(modernize-deprecated-headers, modernize-use-using, modernize-redundant-void-arg)
