// The video libraries are opened on first use rather than at program start: together with their
// codecs they are well over a hundred shared objects, and loading them would cost every start the
// better part of a tenth of a second, though only the intro and a few cutscenes play a video.
//
// Each function the engine calls is defined here with its library's own signature (the headers
// check it) and forwards to the real one, looked up once. When a library cannot be opened the call
// fails the way the library reports failures (an error code, a null pointer), after one log line.
#include <cerrno>
#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/platform/lazy_library.h"

namespace {

// Stands in for the FFmpeg functions the engine calls, so callers use the usual names and headers
// while the real code is reached through pointers found at run time. A call enters its forwarder,
// whose REAL line asks symbol() for the address; symbol() gets the file name from soname() and
// leaves the opening to eng::lazy_symbol. Each forwarder keeps its own pointer in a function-local
// static, and nothing else is shared. A null pointer selects the fallback, so callers need only
// their ordinary error checks.
enum class Lib { avformat, avcodec, avutil, swscale, swresample };

// The major version comes from the headers this was compiled with, because a new major may change
// signatures and struct layouts. With LIBAVCODEC_VERSION_MAJOR at 60 the name is
// "libavcodec.so.60", and a machine that has only another major counts as lacking the library.
const char* soname(Lib lib) {
    switch (lib) {
        case Lib::avformat:
            return "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
        case Lib::avcodec:
            return "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
        case Lib::avutil:
            return "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);
        case Lib::swscale:
            return "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);
        case Lib::swresample:
            return "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR);
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return "";
}

void* symbol(Lib lib, const char* name) {
    return eng::lazy_symbol(soname(lib), name, "videos will not play");
}

}  // namespace

// The real function, looked up on the first call.
#define REAL(lib, name) static const auto real = reinterpret_cast<decltype(&::name)>(symbol(Lib::lib, #name))

extern "C" {

int avformat_open_input(AVFormatContext** ps, const char* url, const AVInputFormat* fmt,
                        AVDictionary** options) {
    // The static is initialised by the first call, and other threads arriving meanwhile wait for
    // it. A null result is kept too, so a failed lookup is not tried again by this function.
    REAL(avformat, avformat_open_input);
    // AVERROR negates the errno value: where ENOSYS is 38 the caller sees -38 and its "< 0" test
    // catches it. The fallback leaves *ps and *options untouched.
    return real ? real(ps, url, fmt, options) : AVERROR(ENOSYS);
}
int avformat_find_stream_info(AVFormatContext* ic, AVDictionary** options) {
    REAL(avformat, avformat_find_stream_info);
    return real ? real(ic, options) : AVERROR(ENOSYS);
}
void avformat_close_input(AVFormatContext** s) {
    REAL(avformat, avformat_close_input);
    // Without the library no context can have been opened, so there is nothing to close; *s then
    // keeps its value.
    if (real) real(s);
}
int av_find_best_stream(AVFormatContext* ic, enum AVMediaType type, int wanted_stream_nb, int related_stream,
                        const AVCodec** decoder_ret, int flags) {
    // The av_ prefix does not tell the library: this function belongs to libavformat,
    // av_packet_alloc to libavcodec and av_frame_alloc to libavutil.
    REAL(avformat, av_find_best_stream);
    return real ? real(ic, type, wanted_stream_nb, related_stream, decoder_ret, flags) : AVERROR(ENOSYS);
}
int av_read_frame(AVFormatContext* s, AVPacket* pkt) {
    REAL(avformat, av_read_frame);
    // The fallback differs from AVERROR_EOF, so a caller that tells the two apart sees an error
    // and not a normal end of file.
    return real ? real(s, pkt) : AVERROR(ENOSYS);
}
AVRational av_guess_frame_rate(AVFormatContext* ctx, AVStream* stream, AVFrame* frame) {
    REAL(avformat, av_guess_frame_rate);
    // 0/1 is also FFmpeg's answer for an unknown rate, so check it before inverting it into a
    // frame duration.
    return real ? real(ctx, stream, frame) : AVRational{0, 1};
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec) {
    REAL(avcodec, avcodec_alloc_context3);
    return real ? real(codec) : nullptr;
}
void avcodec_free_context(AVCodecContext** avctx) {
    REAL(avcodec, avcodec_free_context);
    if (real) real(avctx);
}
int avcodec_open2(AVCodecContext* avctx, const AVCodec* codec, AVDictionary** options) {
    REAL(avcodec, avcodec_open2);
    return real ? real(avctx, codec, options) : AVERROR(ENOSYS);
}
int avcodec_parameters_to_context(AVCodecContext* codec, const AVCodecParameters* par) {
    REAL(avcodec, avcodec_parameters_to_context);
    return real ? real(codec, par) : AVERROR(ENOSYS);
}
int avcodec_send_packet(AVCodecContext* avctx, const AVPacket* avpkt) {
    REAL(avcodec, avcodec_send_packet);
    // ENOSYS is not AVERROR(EAGAIN), which asks for frames to be received first, so a send and
    // receive loop stops here and does not retry.
    return real ? real(avctx, avpkt) : AVERROR(ENOSYS);
}
int avcodec_receive_frame(AVCodecContext* avctx, AVFrame* frame) {
    REAL(avcodec, avcodec_receive_frame);
    return real ? real(avctx, frame) : AVERROR(ENOSYS);
}
AVPacket* av_packet_alloc(void) {
    REAL(avcodec, av_packet_alloc);
    return real ? real() : nullptr;
}
void av_packet_free(AVPacket** pkt) {
    REAL(avcodec, av_packet_free);
    if (real) real(pkt);
}
void av_packet_unref(AVPacket* pkt) {
    REAL(avcodec, av_packet_unref);
    if (real) real(pkt);
}

AVFrame* av_frame_alloc(void) {
    REAL(avutil, av_frame_alloc);
    return real ? real() : nullptr;
}
void av_frame_free(AVFrame** frame) {
    REAL(avutil, av_frame_free);
    if (real) real(frame);
}
// Still gives a text without libavutil, as the error codes made by the fallbacks here must be
// printable as well. For -38 it writes "video libraries unavailable (-38)".
int av_strerror(int errnum, char* errbuf, size_t errbuf_size) {
    REAL(avutil, av_strerror);
    if (real) return real(errnum, errbuf, errbuf_size);
    // snprintf cuts the text to fit and terminates it: a buffer of 8 gets "video l". A null or
    // zero-sized buffer is left alone.
    if (errbuf && errbuf_size > 0)
        std::snprintf(errbuf, errbuf_size, "video libraries unavailable (%d)", errnum);
    return 0;
}
void av_channel_layout_default(AVChannelLayout* ch_layout, int nb_channels) {
    REAL(avutil, av_channel_layout_default);
    // Returns nothing, so a failure is not reported here: ch_layout simply keeps what the caller
    // had put in it.
    if (real) real(ch_layout, nb_channels);
}
void av_channel_layout_uninit(AVChannelLayout* channel_layout) {
    REAL(avutil, av_channel_layout_uninit);
    if (real) real(channel_layout);
}

struct SwsContext* sws_getContext(int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH,
                                  enum AVPixelFormat dstFormat, int flags, SwsFilter* srcFilter,
                                  SwsFilter* dstFilter, const double* param) {
    REAL(swscale, sws_getContext);
    return real ? real(srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param)
                : nullptr;
}
int sws_scale(struct SwsContext* c, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
              int srcSliceH, uint8_t* const dst[], const int dstStride[]) {
    REAL(swscale, sws_scale);
    // Success gives the height of the output slice, so a negative result must not be taken for a
    // row count.
    return real ? real(c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride) : AVERROR(ENOSYS);
}
void sws_freeContext(struct SwsContext* swsContext) {
    REAL(swscale, sws_freeContext);
    if (real) real(swsContext);
}

int swr_alloc_set_opts2(struct SwrContext** ps, AVChannelLayout* out_ch_layout,
                        enum AVSampleFormat out_sample_fmt, int out_sample_rate,
                        AVChannelLayout* in_ch_layout, enum AVSampleFormat in_sample_fmt, int in_sample_rate,
                        int log_offset, void* log_ctx) {
    REAL(swresample, swr_alloc_set_opts2);
    // The fallback does not write *ps, so a caller that starts with a null pointer still holds
    // null after the error.
    return real ? real(ps, out_ch_layout, out_sample_fmt, out_sample_rate, in_ch_layout, in_sample_fmt,
                       in_sample_rate, log_offset, log_ctx)
                : AVERROR(ENOSYS);
}
int swr_init(struct SwrContext* s) {
    REAL(swresample, swr_init);
    return real ? real(s) : AVERROR(ENOSYS);
}
int swr_convert(struct SwrContext* s, uint8_t** out, int out_count, const uint8_t** in, int in_count) {
    REAL(swresample, swr_convert);
    // Otherwise the result is a number of samples per channel; test the sign before advancing a
    // buffer by it.
    return real ? real(s, out, out_count, in, in_count) : AVERROR(ENOSYS);
}
int swr_get_out_samples(struct SwrContext* s, int in_samples) {
    REAL(swresample, swr_get_out_samples);
    // This number usually sizes an output buffer, and a negative code turned into size_t would
    // become enormous.
    return real ? real(s, in_samples) : AVERROR(ENOSYS);
}
void swr_free(struct SwrContext** s) {
    REAL(swresample, swr_free);
    if (real) real(s);
}

}  // extern "C"
