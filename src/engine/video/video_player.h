#pragma once
// VideoPlayer: a control that plays a video file into a streaming texture at the video's own rate,
// with its sound on a bus, and raises `finished` at its end. It decodes on the frame clock, headless
// too. A missing or unreadable file logs one line and finishes at the next frame.
#include <memory>
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/core/control.h"
#include "engine/render/textures.h"
#include "engine/video/video_decoder.h"

namespace eng::video {

class VideoPlayer : public Control {
public:
    // A player whose sound plays on the audio server of the tree it enters (silent in a tree without one).
    explicit VideoPlayer(std::string name = "VideoPlayer");
    ~VideoPlayer() override;

    void set_stream_path(const std::string& path) { path_ = path; }
    const std::string& stream_path() const { return path_; }
    void set_bus(const std::string& bus) { bus_ = bus; }
    void set_volume_db(float db);
    // Starts once the node is ready.
    void set_autoplay(bool on) { autoplay_ = on; }
    // Keeps the picture's proportions inside the rectangle (else stretches). Default on.
    void set_keep_aspect(bool on) { keep_aspect_ = on; }

    // Opens the file and starts from its beginning.
    void play();
    // Stops without raising finished.
    void stop();
    // True from play() until the end or stop(), also while the decoder module is still opening.
    bool is_playing() const { return playing_ || waiting_for_module_; }
    // Seconds of video played.
    double get_stream_position() const { return decoder_.time(); }
    double get_stream_length() const { return decoder_.duration(); }
    const VideoDecoder& decoder() const { return decoder_; }

    // Raised once at the end of the video (or at the frame after play() of a file that cannot be read).
    Signal<> finished;

    void draw(DrawContext& context) override;
    // The table of VideoPlayer: stream, bus, volume_db, autoplay, keep_aspect, playing, position, length.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;

private:
    std::string path_;
    std::string bus_ = "Master";
    float volume_db_ = 0.0f;
    bool autoplay_ = false;
    bool keep_aspect_ = true;
    bool playing_ = false;
    bool finish_pending_ = false;
    bool waiting_for_module_ = false;
    VideoDecoder decoder_;
    audio::AudioPlayer sound_;
    std::unique_ptr<PixelTexture> texture_;
    uint64_t uploaded_serial_ = 0;
};

}  // namespace eng::video
