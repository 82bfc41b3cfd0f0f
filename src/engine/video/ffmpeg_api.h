#pragma once
// FFmpeg, loaded the first time a video (or, headless, a sound's length) is opened instead of when
// the program starts: its libraries and theirs number about ninety and would more than double the
// game's start-up time, while most runs reach the main menu without playing a video.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace eng::video {

// Every FFmpeg function the engine calls.
#define ORVANE_FFMPEG_FUNCTIONS(X)   \
    X(av_channel_layout_default)     \
    X(av_channel_layout_uninit)      \
    X(av_find_best_stream)           \
    X(av_frame_alloc)                \
    X(av_frame_free)                 \
    X(av_guess_frame_rate)           \
    X(av_packet_alloc)               \
    X(av_packet_free)                \
    X(av_packet_unref)               \
    X(av_read_frame)                 \
    X(av_strerror)                   \
    X(avcodec_alloc_context3)        \
    X(avcodec_free_context)          \
    X(avcodec_open2)                 \
    X(avcodec_parameters_to_context) \
    X(avcodec_receive_frame)         \
    X(avcodec_send_packet)           \
    X(avformat_close_input)          \
    X(avformat_find_stream_info)     \
    X(avformat_open_input)           \
    X(swr_alloc_set_opts2)           \
    X(swr_convert)                   \
    X(swr_free)                      \
    X(swr_get_out_samples)           \
    X(swr_init)                      \
    X(sws_freeContext)               \
    X(sws_getContext)                \
    X(sws_scale)

struct FfmpegApi {
#define ORVANE_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    ORVANE_FFMPEG_FUNCTIONS(ORVANE_FFMPEG_POINTER)
#undef ORVANE_FFMPEG_POINTER
};

// The functions, loaded on the first call (the libraries of the FFmpeg version the engine was built
// against). Null when they cannot be loaded; then `error` (if given) says why, and the reason is
// logged once per run.
const FfmpegApi* ffmpeg(std::string* error = nullptr);

}  // namespace eng::video
