#include "engine/video/video_decoder.h"

#include <algorithm>
#include <filesystem>

#include "engine/video/decoder_module.h"

namespace eng::video {

namespace {

constexpr int MAX_SIDE = 8192;

bool usable_size(int w, int h) {
    return w > 0 && h > 0 && w <= MAX_SIDE && h <= MAX_SIDE;
}

}  // namespace

// An open file. It holds a use of the module, let go once its stream is closed.
struct VideoDecoder::State {
    DecoderModule* module = nullptr;
    const orvane_video_api* api = nullptr;
    orvane_video_stream* stream = nullptr;
    bool have_pending = false;  // a decoded picture waits for its time
    double pending_pts = 0;
    double last_pts = 0;

    ~State() {
        if (stream) api->close(stream);
        if (module) module->release();
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::is_open() const {
    return state_ != nullptr;
}

void VideoDecoder::close() {
    state_.reset();
    api_ = nullptr;
    finished_ = true;
}

bool VideoDecoder::open(const std::string& path) {
    // The file before is let go only after the new one holds the module, so playing again does not
    // close the module and open it anew in between.
    const std::unique_ptr<State> before = std::move(state_);
    close();
    path_ = path;
    time_ = 0;
    pixels_.clear();
    error_.clear();
    width_ = height_ = 0;
    frame_rate_ = duration_ = 0;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error_ = "no such file";  // known without loading the decoder
        return false;
    }
    DecoderModule& module = DecoderModule::current();
    const orvane_video_api* api = module.acquire();
    if (!api) {
        error_ = module.error();
        return false;
    }
    char why[256] = {};
    auto st = std::make_unique<State>();
    st->module = &module;
    st->api = api;
    api_ = api;
    st->stream = api->open(path.c_str(), why, sizeof why);
    if (!st->stream) {
        error_ = why[0] ? why : "cannot open";
        api_ = nullptr;
        return false;
    }
    orvane_video_info info{};
    api->info(st->stream, &info);
    width_ = info.width;
    height_ = info.height;
    if (!usable_size(width_, height_)) {
        error_ = "unusable picture size";
        api_ = nullptr;
        return false;
    }
    frame_rate_ = info.frame_rate;
    duration_ = info.duration;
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
    double pts = 0;
    st.have_pending = st.api->next_frame(st.stream, &pts) != 0;
    if (st.have_pending) {
        st.pending_pts = pts;
        st.last_pts = pts;
    }
    return st.have_pending;
}

void VideoDecoder::convert_pending() {
    State& st = *state_;
    int w = 0, h = 0;
    st.api->frame_size(st.stream, &w, &h);
    if (!usable_size(w, h)) return;
    const size_t bytes = size_t(w) * h * 4;
    if (pixels_.size() == bytes && w == width_ && h == height_) {
        // The usual case: the same size as before, converted in place (it writes nothing on failure).
        if (!st.api->convert_rgba(st.stream, pixels_.data(), w, h)) return;
    } else {
        std::vector<uint8_t> resized(bytes);
        if (!st.api->convert_rgba(st.stream, resized.data(), w, h)) return;
        pixels_.swap(resized);
        width_ = w;
        height_ = h;
    }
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
    // At its end the file is let go, and with it the module when no other video is open; the last
    // picture stays.
    if (time_ + 1e-9 >= end) close();
    return fresh;
}

std::vector<int16_t> VideoDecoder::decode_audio(int rate, int channels) const {
    std::vector<int16_t> out;
    if (!state_ || !api_ || path_.empty() || rate <= 0 || channels <= 0 || channels > 8) return out;
    api_->decode_audio(
        path_.c_str(), rate, channels,
        [](void* user, const int16_t* samples, size_t count) {
            auto& to = *static_cast<std::vector<int16_t>*>(user);
            to.insert(to.end(), samples, samples + count);
        },
        &out);
    return out;
}

}  // namespace eng::video
