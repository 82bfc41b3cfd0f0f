#include "engine/video/video_decoder.h"

#include <algorithm>
#include <filesystem>

#include "engine/video/ffmpeg_api.h"

namespace eng::video {

namespace {

// Only called once open() has found the libraries loaded.
const FfmpegApi& ff() {
    return *ffmpeg();
}

std::string av_error(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    ff().av_strerror(code, buf, sizeof buf);
    return buf;
}

// Opens the first stream of a kind with its decoder; returns the stream index or a negative error.
int open_stream(AVFormatContext* format, AVMediaType type, AVCodecContext** out) {
    const AVCodec* codec = nullptr;
    const int index = ff().av_find_best_stream(format, type, -1, -1, &codec, 0);
    if (index < 0 || !codec) return index < 0 ? index : AVERROR_DECODER_NOT_FOUND;
    AVCodecContext* ctx = ff().avcodec_alloc_context3(codec);
    if (!ctx) return AVERROR(ENOMEM);
    int rc = ff().avcodec_parameters_to_context(ctx, format->streams[index]->codecpar);
    if (rc >= 0) rc = ff().avcodec_open2(ctx, codec, nullptr);
    if (rc < 0) {
        ff().avcodec_free_context(&ctx);
        return rc;
    }
    *out = ctx;
    return index;
}

}  // namespace

struct VideoDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;  // the decoded frame waiting for its time
    int stream = -1;
    double time_base = 0;
    bool have_pending = false;
    double pending_pts = 0;
    bool input_done = false;
    double last_pts = 0;

    ~State() {
        ff().sws_freeContext(sws);
        ff().av_frame_free(&frame);
        ff().av_packet_free(&packet);
        ff().avcodec_free_context(&codec);
        ff().avformat_close_input(&format);
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::is_open() const {
    return state_ != nullptr;
}

void VideoDecoder::close() {
    state_.reset();
    finished_ = true;
}

bool VideoDecoder::open(const std::string& path) {
    close();
    path_ = path;
    time_ = 0;
    pixels_.clear();
    error_.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error_ = "no such file";
        return false;
    }
    std::string unavailable;
    if (!ffmpeg(&unavailable)) {
        error_ = unavailable;
        return false;
    }
    auto st = std::make_unique<State>();
    int rc = ff().avformat_open_input(&st->format, path.c_str(), nullptr, nullptr);
    if (rc < 0) {
        error_ = av_error(rc);
        return false;
    }
    rc = ff().avformat_find_stream_info(st->format, nullptr);
    if (rc >= 0) rc = open_stream(st->format, AVMEDIA_TYPE_VIDEO, &st->codec);
    if (rc < 0) {
        error_ = rc == AVERROR_STREAM_NOT_FOUND ? "no video stream" : av_error(rc);
        return false;
    }
    st->stream = rc;
    AVStream* stream = st->format->streams[st->stream];
    st->time_base = av_q2d(stream->time_base);
    width_ = st->codec->width;
    height_ = st->codec->height;
    if (width_ <= 0 || height_ <= 0 || width_ > 8192 || height_ > 8192) {
        error_ = "unusable picture size";
        return false;
    }
    const AVRational rate = ff().av_guess_frame_rate(st->format, stream, nullptr);
    frame_rate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    if (stream->duration > 0)
        duration_ = stream->duration * st->time_base;
    else if (st->format->duration > 0)
        duration_ = double(st->format->duration) / AV_TIME_BASE;
    else
        duration_ = 0;
    st->packet = ff().av_packet_alloc();
    st->frame = ff().av_frame_alloc();
    if (!st->packet || !st->frame) {
        error_ = "out of memory";
        return false;
    }
    state_ = std::move(st);
    finished_ = false;
    if (!decode_next()) {
        error_ = "no decodable frame";
        close();
        return false;
    }
    convert_pending();  // the first picture shows at time 0
    decode_next();
    return true;
}

bool VideoDecoder::decode_next() {
    State& st = *state_;
    st.have_pending = false;
    for (;;) {
        const int rc = ff().avcodec_receive_frame(st.codec, st.frame);
        if (rc == 0) {
            const int64_t ts = st.frame->best_effort_timestamp;
            const double pts = ts == AV_NOPTS_VALUE
                                   ? st.last_pts + (frame_rate_ > 0 ? 1.0 / frame_rate_ : 0.04)
                                   : ts * st.time_base;
            st.pending_pts = pts;
            st.last_pts = pts;
            st.have_pending = true;
            return true;
        }
        if (rc == AVERROR_EOF) return false;
        if (rc != AVERROR(EAGAIN)) return false;
        if (st.input_done) return false;
        // The decoder wants more input.
        for (;;) {
            const int r = ff().av_read_frame(st.format, st.packet);
            if (r < 0) {
                st.input_done = true;
                ff().avcodec_send_packet(st.codec, nullptr);  // drain
                break;
            }
            const bool ours = st.packet->stream_index == st.stream;
            if (ours) ff().avcodec_send_packet(st.codec, st.packet);
            ff().av_packet_unref(st.packet);
            if (ours) break;
        }
    }
}

void VideoDecoder::convert_pending() {
    State& st = *state_;
    AVFrame* f = st.frame;
    if (f->width != width_ || f->height != height_ || !st.sws) {
        if (f->width <= 0 || f->height <= 0 || f->width > 8192 || f->height > 8192) return;
        width_ = f->width;
        height_ = f->height;
        ff().sws_freeContext(st.sws);
        st.sws = ff().sws_getContext(width_, height_, AVPixelFormat(f->format), width_, height_,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!st.sws) return;
    }
    pixels_.resize(size_t(width_) * height_ * 4);
    uint8_t* dst[4] = {pixels_.data(), nullptr, nullptr, nullptr};
    int dst_stride[4] = {width_ * 4, 0, 0, 0};
    ff().sws_scale(st.sws, f->data, f->linesize, 0, height_, dst, dst_stride);
    ++serial_;
}

bool VideoDecoder::advance(double dt) {
    if (finished_ || !state_) return false;
    time_ += std::max(0.0, dt);
    State& st = *state_;
    bool fresh = false;
    while (st.have_pending && st.pending_pts <= time_ + 1e-9) {
        convert_pending();
        fresh = true;
        decode_next();
    }
    const double interval = frame_rate_ > 0 ? 1.0 / frame_rate_ : 0.0;
    const double end = duration_ > 0 ? duration_ : st.last_pts + interval;
    if (time_ + 1e-9 >= end) finished_ = true;
    return fresh;
}

std::vector<int16_t> VideoDecoder::decode_audio(int rate, int channels) const {
    std::vector<int16_t> out;
    if (path_.empty() || rate <= 0 || channels <= 0 || channels > 8) return out;
    AVFormatContext* format = nullptr;
    if (ff().avformat_open_input(&format, path_.c_str(), nullptr, nullptr) < 0) return out;
    AVCodecContext* codec = nullptr;
    int index = -1;
    if (ff().avformat_find_stream_info(format, nullptr) >= 0)
        index = open_stream(format, AVMEDIA_TYPE_AUDIO, &codec);
    SwrContext* swr = nullptr;
    // A mono track goes to every output channel at its own level (the resampler's upmix would not
    // keep it), so it is resampled as mono and copied out below.
    const int wanted = channels;
    if (index >= 0 && codec->ch_layout.nb_channels == 1) channels = 1;
    AVChannelLayout out_layout;
    ff().av_channel_layout_default(&out_layout, channels);
    if (index >= 0 &&
        ff().swr_alloc_set_opts2(&swr, &out_layout, AV_SAMPLE_FMT_S16, rate, &codec->ch_layout,
                                 codec->sample_fmt, codec->sample_rate, 0, nullptr) == 0 &&
        ff().swr_init(swr) == 0) {
        AVPacket* packet = ff().av_packet_alloc();
        AVFrame* frame = ff().av_frame_alloc();
        auto drain = [&](bool flush) {
            while (ff().avcodec_receive_frame(codec, frame) == 0) {
                const int room = ff().swr_get_out_samples(swr, frame->nb_samples);
                if (room <= 0) continue;
                const size_t at = out.size();
                out.resize(at + size_t(room) * channels);
                uint8_t* dst = reinterpret_cast<uint8_t*>(out.data() + at);
                const int got = ff().swr_convert(
                    swr, &dst, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
                out.resize(at + size_t(std::max(got, 0)) * channels);
            }
            if (flush) {
                const int room = ff().swr_get_out_samples(swr, 0);
                if (room > 0) {
                    const size_t at = out.size();
                    out.resize(at + size_t(room) * channels);
                    uint8_t* dst = reinterpret_cast<uint8_t*>(out.data() + at);
                    const int got = ff().swr_convert(swr, &dst, room, nullptr, 0);
                    out.resize(at + size_t(std::max(got, 0)) * channels);
                }
            }
        };
        while (packet && frame && ff().av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == index && ff().avcodec_send_packet(codec, packet) >= 0) drain(false);
            ff().av_packet_unref(packet);
        }
        ff().avcodec_send_packet(codec, nullptr);
        drain(true);
        ff().av_frame_free(&frame);
        ff().av_packet_free(&packet);
    }
    ff().av_channel_layout_uninit(&out_layout);
    ff().swr_free(&swr);
    if (wanted != channels && !out.empty()) {
        std::vector<int16_t> spread(out.size() * wanted);
        for (size_t i = 0; i < out.size(); ++i)
            for (int c = 0; c < wanted; ++c) spread[i * wanted + c] = out[i];
        out.swap(spread);
    }
    ff().avcodec_free_context(&codec);
    ff().avformat_close_input(&format);
    return out;
}

}  // namespace eng::video
