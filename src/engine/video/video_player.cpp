#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/audio/asset_path.h"
#include "engine/core/log.h"
#include "engine/render/textures.h"
#include "engine/ui/property_util.h"
#include "engine/video/decoder_module.h"

namespace eng::video {

VideoPlayer::VideoPlayer(std::string name, audio::AudioServer* server)
    : Control(std::move(name)), sound_(server) {
    set_mouse_filter(MouseFilter::ignore);
    sound_.set_self_driven(true);
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::set_volume_db(float db) {
    volume_db_ = db;
    sound_.set_volume_db(db);
}

void VideoPlayer::ready() {
    if (autoplay_) play();
}

void VideoPlayer::play() {
    sound_.stop();
    uploaded_serial_ = 0;
    // With a window the decoder module opens on a worker: until it is there the player shows
    // nothing (what is behind it, the opening's black) and then starts from the beginning.
    waiting_for_module_ = !DecoderModule::current().ready();
    if (waiting_for_module_) {
        playing_ = false;
        finish_pending_ = false;
        return;
    }
    // Relative paths start from the assets folder of the server its sound plays on.
    const std::string file = sound_.server() ? audio::resolve_asset_path(*sound_.server(), path_)
                                             : audio::resolve_asset_path(path_);
    if (!decoder_.open(file)) {
        log_warning("video: cannot play '" + path_ + "': " + decoder_.error() + " (skipped)");
        playing_ = false;
        finish_pending_ = true;
        return;
    }
    playing_ = true;
    finish_pending_ = false;
    // The sound track, decoded whole in the device's format, plays alongside on the bus.
    if (!sound_.server()) return;
    audio::AudioServer& server = *sound_.server();
    int rate = 0, channels = 0;
    if (server.backend().output_format(&rate, &channels)) {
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
    playing_ = false;
    waiting_for_module_ = false;
    finish_pending_ = false;
    sound_.stop();
}

void VideoPlayer::process(double dt) {
    if (waiting_for_module_) {
        if (DecoderModule::current().ready()) play();
        return;
    }
    if (finish_pending_) {
        finish_pending_ = false;
        finished.emit();
        return;
    }
    if (!playing_) return;
    sound_.advance(dt);
    decoder_.advance(dt);
    if (decoder_.finished()) {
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
        const double s = std::min(size().x / decoder_.width(), size().y / decoder_.height());
        const Vec2 d(decoder_.width() * s, decoder_.height() * s);
        dest = Rect2((size() - d) / 2.0, d);
    }
    context.draw_texture(*texture_, Rect2(), dest, global_transform(), global_modulate());
}

bool VideoPlayer::set_property(std::string_view name, const PropertyValue& value) {
    if (name == "stream") {
        if (auto s = ui::prop::as_text(value)) return set_stream_path(*s), true;
        return false;
    }
    if (name == "bus") {
        if (auto s = ui::prop::as_text(value)) return set_bus(*s), true;
        return false;
    }
    if (name == "volume_db") {
        if (auto d = ui::prop::as_real(value)) return set_volume_db(float(*d)), true;
        return false;
    }
    if (name == "autoplay" || name == "keep_aspect" || name == "playing") {
        auto b = ui::prop::as_bool(value);
        if (!b) return false;
        if (name == "autoplay")
            set_autoplay(*b);
        else if (name == "keep_aspect")
            set_keep_aspect(*b);
        else if (*b)
            play();
        else
            stop();
        return true;
    }
    return Control::set_property(name, value);
}

PropertyValue VideoPlayer::get_property(std::string_view name) const {
    if (name == "stream") return path_;
    if (name == "playing") return playing_;
    if (name == "position") return get_stream_position();
    if (name == "length") return get_stream_length();
    return Control::get_property(name);
}

}  // namespace eng::video
