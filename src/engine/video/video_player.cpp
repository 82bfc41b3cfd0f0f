/*
 * Plays a video and its sound on the frame clock and draws the latest picture as a texture. play()
 * opens the file, decodes its sound track whole and starts it; process() then moves sound and
 * picture on by the same dt and raises finished once the decoder reports its end. Two flags put
 * work off to a later process(): one while the decoder module is still opening, one for a file
 * that would not open. draw() shares only the decoder's pixels and frame serial with this, and
 * uploads when the serial differs from the last one uploaded.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/audio/asset_path.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/render/textures.h"
#include "engine/ui/property_util.h"
#include "engine/video/decoder_module.h"

namespace eng::video {

VideoPlayer::VideoPlayer(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::ignore);
    sound_.set_self_driven(true);
}

VideoPlayer::~VideoPlayer() = default;

// The value is kept as well as passed on, because play() applies it again to each new sound.
void VideoPlayer::set_volume_db(float db) {
    volume_db_ = db;
    sound_.set_volume_db(db);
}

void VideoPlayer::enter_tree() {
    Control::enter_tree();
    // play() takes from this server both the folder for relative paths and the output for the
    // sound, so the binding has to come before it.
    sound_.bind(audio::AudioService::server_of(*this));
}

void VideoPlayer::ready() {
    if (autoplay_) play();
}

void VideoPlayer::play() {
    // Stopped before anything can return early, so an earlier track does not run on while the
    // module opens or after a failed open.
    sound_.stop();
    // The decoder's serial is not reset between files and is raised with each converted picture,
    // so 0 makes the next draw() upload the new video's first one.
    uploaded_serial_ = 0;
    // With a window the decoder module opens on a worker: until it is there the player shows
    // nothing (what is behind it, the opening's black) and then starts from the beginning.
    waiting_for_module_ = !DecoderModule::current().ready();
    if (waiting_for_module_) {
        playing_ = false;
        finish_pending_ = false;
        return;
    }
    // Relative paths start from the assets folder of the server its sound plays on; without one,
    // from the built-in assets folder.
    const std::string file = sound_.server() ? audio::resolve_asset_path(*sound_.server(), path_)
                                             : AssetPaths::built_in().media_file(path_);
    if (!decoder_.open(file)) {
        log_warning("video: cannot play '" + path_ + "': " + decoder_.error() + " (skipped)");
        playing_ = false;
        // The signal is left to the next process(), so a listener connected just after play()
        // still hears it.
        finish_pending_ = true;
        return;
    }
    playing_ = true;
    finish_pending_ = false;
    // The sound track, decoded whole in the device's format, plays alongside on the bus.
    if (!sound_.server()) return;
    audio::AudioServer& server = *sound_.server();
    int rate = 0, channels = 0;
    // Without an output format the picture simply plays without sound.
    if (server.backend().output_format(&rate, &channels)) {
        // Has to follow a successful open(): decode_audio() returns nothing when no file is open.
        std::vector<int16_t> samples = decoder_.decode_audio(rate, channels);
        if (!samples.empty()) {
            sound_.set_sound(
                server.backend().from_samples(path_ + "#sound", std::move(samples), rate, channels));
            sound_.set_bus(bus_);
            sound_.set_volume_db(volume_db_);
            sound_.play();
        }
    }
}

void VideoPlayer::stop() {
    // Closing keeps the decoder's last pixels, so draw() goes on showing that picture after a
    // stop.
    decoder_.close();
    playing_ = false;
    waiting_for_module_ = false;
    finish_pending_ = false;
    sound_.stop();
}

void VideoPlayer::process(double dt) {
    if (waiting_for_module_) {
        // play() runs again from its top and clears the waiting flag itself. This frame's dt is
        // not counted, so the video starts at time 0.
        if (DecoderModule::current().ready()) play();
        return;
    }
    if (finish_pending_) {
        // Cleared before the signal, so that a listener calling play() on another unreadable file
        // can set it again without losing it.
        finish_pending_ = false;
        finished.emit();
        return;
    }
    if (!playing_) return;
    sound_.advance(dt);
    // The result is not needed: draw() learns of a new picture from the serial, however many
    // frames one dt has passed.
    decoder_.advance(dt);
    if (decoder_.finished()) {
        // State is settled before the signal, so a listener may call play() from it to start again
        // and nothing here undoes that.
        playing_ = false;
        sound_.stop();
        finished.emit();
    }
}

void VideoPlayer::draw(DrawContext& context) {
    if (decoder_.pixels().empty()) return;
    if (!texture_ || uploaded_serial_ != decoder_.frame_serial()) {
        // The frame's pixels are wrapped, not copied; the texture takes its own copy.
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(decoder_.pixels().data()), decoder_.width(), decoder_.height(), 32,
            decoder_.width() * 4, SDL_PIXELFORMAT_RGBA32);
        // The uploaded serial stays as it was, so the next draw() tries again.
        if (!frame) return;
        if (texture_)
            texture_->update(frame);
        else
            texture_ = std::make_unique<PixelTexture>(frame);
        SDL_FreeSurface(frame);
        uploaded_serial_ = decoder_.frame_serial();
    }
    Rect2 dest = rect();
    if (keep_aspect_ && decoder_.width() > 0 && decoder_.height() > 0) {
        // The smaller ratio makes the whole picture fit. A 640x480 video in a 1920x1080 control
        // gives min(3, 2.25) = 2.25, so it is drawn 1440x1080, with (1920 - 1440) / 2 = 240 left
        // free on each side.
        const double s = std::min(size().x / decoder_.width(), size().y / decoder_.height());
        const Vec2 d(decoder_.width() * s, decoder_.height() * s);
        dest = Rect2((size() - d) / 2.0, d);
    }
    context.draw_texture(*texture_, Rect2(), dest, global_transform(), global_modulate());
}

const PropertyTable& VideoPlayer::property_table() {
    static const PropertyTable table = [] {
        using namespace ui::prop;
        using V = const PropertyValue&;
        PropertyTable t("VideoPlayer", &Control::property_table());
        t.add<VideoPlayer>("stream", PropertyType::text, "\"\"", "the video file under assets/",
                           getter(&VideoPlayer::stream_path), setter(&VideoPlayer::set_stream_path));
        t.add<VideoPlayer>("bus", PropertyType::text, "", "the bus its sound plays on", nullptr,
                           setter(&VideoPlayer::set_bus));
        t.add<VideoPlayer>("volume_db", PropertyType::number, "", "", nullptr, [](VideoPlayer& p, V v) {
            auto d = as_real(v);
            return d ? (p.set_volume_db(float(*d)), true) : false;
        });
        t.add<VideoPlayer>("autoplay", PropertyType::boolean, "false", "plays when ready", nullptr,
                           setter(&VideoPlayer::set_autoplay));
        t.add<VideoPlayer>("keep_aspect", PropertyType::boolean, "", "letterboxes the picture in the control",
                           nullptr, setter(&VideoPlayer::set_keep_aspect));
        t.add<VideoPlayer>(
             "playing", PropertyType::boolean, "", "setting it plays or stops",
             [](const VideoPlayer& p) -> PropertyValue { return p.playing_; },
             [](VideoPlayer& p, V v) {
                 auto b = as_bool(v);
                 if (!b) return false;
                 if (*b)
                     p.play();
                 else
                     p.stop();
                 return true;
             })
            .in_layouts = false;
        t.add<VideoPlayer>(
            "position", PropertyType::number, "", "seconds played (read only)",
            [](const VideoPlayer& p) -> PropertyValue { return p.get_stream_position(); }, nullptr);
        t.add<VideoPlayer>(
            "length", PropertyType::number, "", "seconds in the stream (read only)",
            [](const VideoPlayer& p) -> PropertyValue { return p.get_stream_length(); }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng::video
