// The video decoder module: the engine's decoding calls over the FFmpeg libraries, built as a
// shared module of its own and opened by the engine the first time a video plays. It depends on
// nothing of the engine but the plain C table of engine/video/decoder_abi.h.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/video/decoder_abi.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int MAX_SIDE = 8192;

std::string av_error(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Text too long for the buffer is cut and still terminated; with a null buffer or a size of 0 the
// message is dropped.
void put_error(char* out, size_t size, const std::string& text) {
    if (out && size > 0) std::snprintf(out, size, "%s", text.c_str());
}

// Opens the first stream of a kind with its decoder; returns the stream index or a negative error.
int open_stream(AVFormatContext* format, AVMediaType type, AVCodecContext** out) {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format, type, -1, -1, &codec, 0);
    if (index < 0 || !codec) return index < 0 ? index : AVERROR_DECODER_NOT_FOUND;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (!ctx) return AVERROR(ENOMEM);
    // From here the context belongs to this function until `*out` takes it. A failure frees it and
    // leaves `*out` untouched, so the caller's null pointer stays null.
    int rc = avcodec_parameters_to_context(ctx, format->streams[index]->codecpar);
    if (rc >= 0) rc = avcodec_open2(ctx, codec, nullptr);
    if (rc < 0) {
        avcodec_free_context(&ctx);
        return rc;
    }
    *out = ctx;
    return index;
}

}  // namespace

// One open video and the owner of all its FFmpeg objects. The free calls in the destructor accept
// null, so a stream that open_video only half built can be deleted the same way.
struct orvane_video_stream {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    int sws_width = 0;
    int sws_height = 0;
    int sws_format = -1;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;  // the picture last decoded
    int stream = -1;
    // Seconds per timestamp unit of the chosen stream: with a base of 1/90000, timestamp 180000 is
    // 2 s.
    double time_base = 0;
    // Set once the file has no more packets; from then on next_frame only collects what the
    // decoder still holds.
    bool input_done = false;
    double last_pts = 0;
    orvane_video_info info{};

    ~orvane_video_stream() {
        sws_freeContext(sws);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

namespace {

orvane_video_stream* open_video(const char* path, char* error, size_t error_size) {
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(path, ec)) {
        put_error(error, error_size, "no such file");
        return nullptr;
    }
    auto* st = new orvane_video_stream;
    auto fail = [&](const std::string& why) -> orvane_video_stream* {
        put_error(error, error_size, why);
        delete st;
        return nullptr;
    };
    int rc = avformat_open_input(&st->format, path, nullptr, nullptr);
    if (rc < 0) return fail(av_error(rc));
    rc = avformat_find_stream_info(st->format, nullptr);
    if (rc >= 0) rc = open_stream(st->format, AVMEDIA_TYPE_VIDEO, &st->codec);
    // `rc` carries either an error from one of the two steps above or, when not negative, the
    // stream index.
    if (rc < 0) return fail(rc == AVERROR_STREAM_NOT_FOUND ? "no video stream" : av_error(rc));
    st->stream = rc;
    AVStream* stream = st->format->streams[st->stream];
    st->time_base = av_q2d(stream->time_base);
    st->info.width = st->codec->width;
    st->info.height = st->codec->height;
    const AVRational rate = av_guess_frame_rate(st->format, stream, nullptr);
    // 0 stands for an unknown rate; next_frame then steps by 0.04 s.
    st->info.frame_rate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    // The stream's own duration counts in its time base, the container's in AV_TIME_BASE units
    // (microseconds), hence the two conversions. The container's is used only when the stream
    // gives none.
    if (stream->duration > 0)
        st->info.duration = stream->duration * st->time_base;
    else if (st->format->duration > 0)
        st->info.duration = double(st->format->duration) / AV_TIME_BASE;
    st->packet = av_packet_alloc();
    st->frame = av_frame_alloc();
    if (!st->packet || !st->frame) return fail("out of memory");
    return st;
}

void close_video(orvane_video_stream* st) {
    delete st;
}

void video_info(const orvane_video_stream* st, orvane_video_info* out) {
    if (st && out) *out = st->info;
}

// Alternates between taking a picture from the decoder and feeding it packets until a picture
// comes out. Returns 1 with the picture left in st->frame, and 0 at the end of the video or on a
// decoding error, without telling the two apart.
int next_frame(orvane_video_stream* st, double* pts_out) {
    if (!st) return 0;
    for (;;) {
        const int rc = avcodec_receive_frame(st->codec, st->frame);
        if (rc == 0) {
            const int64_t ts = st->frame->best_effort_timestamp;
            const double step = st->info.frame_rate > 0 ? 1.0 / st->info.frame_rate : 0.04;
            // A picture without a timestamp is placed one frame after the last: at 25 frames a
            // second, 2.00 is followed by 2.04.
            const double pts = ts == AV_NOPTS_VALUE ? st->last_pts + step : ts * st->time_base;
            st->last_pts = pts;
            if (pts_out) *pts_out = pts;
            return 1;
        }
        if (rc != AVERROR(EAGAIN) || st->input_done) return 0;
        // The decoder wants more input.
        for (;;) {
            const int r = av_read_frame(st->format, st->packet);
            if (r < 0) {
                st->input_done = true;
                // The null packet makes the decoder give up the pictures it was holding back; the
                // outer loop then receives them one at a time.
                avcodec_send_packet(st->codec, nullptr);  // drain
                break;
            }
            const bool ours = st->packet->stream_index == st->stream;
            if (ours) avcodec_send_packet(st->codec, st->packet);
            // Packets of other streams are released as well, since the same packet object is
            // filled again by the next read.
            av_packet_unref(st->packet);
            if (ours) break;
        }
    }
}

void frame_size(const orvane_video_stream* st, int* width, int* height) {
    if (width) *width = st ? st->frame->width : 0;
    if (height) *height = st ? st->frame->height : 0;
}

// Converts the current picture into `pixels`, which must hold width * height * 4 bytes, rows
// packed without padding. The size passed must equal the picture's own, because nothing is scaled
// here; a caller gets it from frame_size.
int convert_rgba(orvane_video_stream* st, uint8_t* pixels, int width, int height) {
    if (!st || !pixels) return 0;
    AVFrame* f = st->frame;
    if (f->width != width || f->height != height || width <= 0 || height <= 0 || width > MAX_SIDE ||
        height > MAX_SIDE)
        return 0;
    // The converter is kept between pictures and rebuilt only when the size or pixel format
    // changes, which can happen in the middle of a stream.
    if (!st->sws || st->sws_width != width || st->sws_height != height || st->sws_format != f->format) {
        sws_freeContext(st->sws);
        st->sws = sws_getContext(width, height, AVPixelFormat(f->format), width, height, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
        st->sws_width = width;
        st->sws_height = height;
        st->sws_format = f->format;
        if (!st->sws) return 0;
    }
    uint8_t* dst[4] = {pixels, nullptr, nullptr, nullptr};
    int dst_stride[4] = {width * 4, 0, 0, 0};
    sws_scale(st->sws, f->data, f->linesize, 0, height, dst, dst_stride);
    return 1;
}

// Decodes the whole track into memory as interleaved 16-bit samples, then calls `sink` once. The
// buffer is freed on return, so the sink must copy what it wants to keep. Without any decoded
// sound it returns 0 and the sink is not called.
int decode_audio(const char* path, int rate, int channels, orvane_sample_sink sink, void* user) {
    std::vector<int16_t> out;
    if (!path || !sink || rate <= 0 || channels <= 0 || channels > 8) return 0;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path, nullptr, nullptr) < 0) return 0;
    AVCodecContext* codec = nullptr;
    int index = -1;
    if (avformat_find_stream_info(format, nullptr) >= 0)
        index = open_stream(format, AVMEDIA_TYPE_AUDIO, &codec);
    SwrContext* swr = nullptr;
    // A mono track goes to every output channel at its own level (the resampler's upmix would not
    // keep it), so it is resampled as mono and copied out below.
    const int wanted = channels;
    if (index >= 0 && codec->ch_layout.nb_channels == 1) channels = 1;
    AVChannelLayout out_layout;
    av_channel_layout_default(&out_layout, channels);
    // The index is tested first because `codec` is still null when no audio stream was opened.
    if (index >= 0 &&
        swr_alloc_set_opts2(&swr, &out_layout, AV_SAMPLE_FMT_S16, rate, &codec->ch_layout, codec->sample_fmt,
                            codec->sample_rate, 0, nullptr) == 0 &&
        swr_init(swr) == 0) {
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        auto drain = [&](bool flush) {
            while (avcodec_receive_frame(codec, frame) == 0) {
                // An upper bound, so the buffer grows by that much and is cut back to what was
                // written. For stereo with room 1100 and 1024 produced, it grows by 2200 values
                // and keeps 2048.
                const int room = swr_get_out_samples(swr, frame->nb_samples);
                if (room <= 0) continue;
                const size_t at = out.size();
                out.resize(at + size_t(room) * channels);
                auto* dst = reinterpret_cast<uint8_t*>(out.data() + at);
                const int got = swr_convert(
                    swr, &dst, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
                out.resize(at + size_t(std::max(got, 0)) * channels);
            }
            if (flush) {
                // The resampler can hold back some samples between calls; converting with null
                // input brings out that tail.
                const int room = swr_get_out_samples(swr, 0);
                if (room > 0) {
                    const size_t at = out.size();
                    out.resize(at + size_t(room) * channels);
                    auto* dst = reinterpret_cast<uint8_t*>(out.data() + at);
                    const int got = swr_convert(swr, &dst, room, nullptr, 0);
                    out.resize(at + size_t(std::max(got, 0)) * channels);
                }
            }
        };
        while (packet && frame && av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == index && avcodec_send_packet(codec, packet) >= 0) drain(false);
            av_packet_unref(packet);
        }
        // Ends the input, so that the last drain also gets the frames the decoder was still
        // holding.
        avcodec_send_packet(codec, nullptr);
        drain(true);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
    // Reached by failed setups too; the free calls below accept pointers that are still null.
    av_channel_layout_uninit(&out_layout);
    swr_free(&swr);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (out.empty()) return 0;
    if (wanted != channels) {
        // Here `channels` is 1, so each value is one moment of sound: samples a, b for two outputs
        // become a, a, b, b.
        std::vector<int16_t> spread(out.size() * wanted);
        for (size_t i = 0; i < out.size(); ++i)
            for (int c = 0; c < wanted; ++c) spread[i * wanted + c] = out[i];
        out.swap(spread);
    }
    // The size passed counts single 16-bit values, not moments of sound: one second of stereo at
    // 48000 Hz is 96000.
    sink(user, out.data(), out.size());
    return 1;
}

// Reads the container's length in seconds without opening a decoder. -1 means the file can't be
// read or has neither sound nor picture; 0 means it has one of them but states no length.
double probe_length(const char* path) {
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(path, ec)) return -1.0;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path, nullptr, nullptr) != 0) return -1.0;
    double length = -1.0;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        bool has_audio_or_video = false;
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            const AVMediaType t = format->streams[i]->codecpar->codec_type;
            has_audio_or_video |= t == AVMEDIA_TYPE_AUDIO || t == AVMEDIA_TYPE_VIDEO;
        }
        if (has_audio_or_video) length = format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0.0;
    }
    avformat_close_input(&format);
    return length;
}

// Filled by position, so the entries must keep the order of the fields in orvane_video_api.
// DecoderModule::open() checks the version and size before it accepts the table.
const orvane_video_api API = {
    ORVANE_VIDEO_ABI_VERSION,
    sizeof(orvane_video_api),
    open_video,
    close_video,
    video_info,
    next_frame,
    frame_size,
    convert_rgba,
    decode_audio,
    probe_length,
};

}  // namespace

// C linkage and default visibility keep the name plain and exported for lookup by string. The
// table lies in the module itself, so the pointer is good only while the module stays loaded.
extern "C" __attribute__((visibility("default"))) const orvane_video_api* orvane_video_module(void) {
    return &API;
}
