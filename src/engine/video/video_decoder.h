#pragma once
// Decodes a video file on the frame clock: each advance(dt) moves the video's time on and converts
// the latest frame due by then to RGBA. Its sound, if any, is decoded whole at open and resampled to
// the format asked for (the mixer's), since intro videos are short. The decoding itself is done by
// the video decoder module, opened the first time a video is (see decoder_module.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/decoder_abi.h"

namespace eng::video {

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens a file; false (with error() set) when it is missing or holds no decodable video, or when
    // the decoder module cannot be loaded.
    bool open(const std::string& path);
    // Why the last open failed.
    const std::string& error() const { return error_; }
    bool is_open() const;
    // Lets the file go, and with it the decoder module once no other video holds it; the last
    // picture, the size and the time stay. A video that ends does this itself.
    void close();

    int width() const { return width_; }
    int height() const { return height_; }
    // Frames per second as the file states it (0 when unknown).
    double frame_rate() const { return frame_rate_; }
    // Length in seconds (from the container, else from the last frame).
    double duration() const { return duration_; }
    // Seconds of video time played.
    double time() const { return time_; }

    // Moves the video's time on by dt and decodes what is due. Returns true when a new frame is ready.
    bool advance(double dt);
    // True once the video's time has passed its end (or it could not be opened).
    bool finished() const { return finished_; }

    // The current frame, RGBA, width × height × 4 bytes; empty before the first frame.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Raised by one for every converted frame, so a texture is updated only on change.
    uint64_t frame_serial() const { return serial_; }

    // Decodes the whole sound track of the open file as interleaved signed 16-bit samples at `rate`
    // and `channels`. Empty when no file is open, it has no sound or it cannot be decoded.
    std::vector<int16_t> decode_audio(int rate, int channels) const;

private:
    struct State;
    bool decode_next();  // fills the pending frame; false at the end
    void convert_pending();

    std::unique_ptr<State> state_;
    const orvane_video_api* api_ = nullptr;  // the module that opened the file, while it is open
    std::string path_;
    std::string error_;
    int width_ = 0;
    int height_ = 0;
    double frame_rate_ = 0;
    double duration_ = 0;
    double time_ = 0;
    bool finished_ = true;
    std::vector<uint8_t> pixels_;
    uint64_t serial_ = 0;
};

}  // namespace eng::video
