// The null backend: no device, voices advance with the frame clock.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/video/media_length.h"

namespace eng::audio {

// Negative when the file cannot be read, which load() below relies on. It lies outside the unnamed
// namespace because sounds waiting for a device use it too.
double probe_length(const std::string& path) {
    return video::probe_media_length(path);
}

namespace {

class NullSound : public Sound {
public:
    NullSound(std::string path, double length, bool stream)
        : Sound(std::move(path)), length_(length), stream_(stream) {}
    double length() const override { return length_; }
    bool stream() const { return stream_; }

private:
    double length_;
    bool stream_;
};

struct StreamSlot {
    unsigned long owner = 0;
};

// Imitates playback by adding frame time to a position. Streams share a slot and replace one
// another; effects have no slot and are never preempted.
class NullVoice : public Voice {
public:
    NullVoice(double length, double from, bool loop, std::shared_ptr<StreamSlot> slot)
        : length_(length), position_(from), loop_(loop), slot_(std::move(slot)) {
        if (slot_) token_ = ++slot_->owner;
        // A loop of length 0 never plays, which also keeps a zero divisor out of the fmod in
        // advance(). A single pass starting at or past the end is over at once.
        playing_ = loop_ ? length_ > 0 : position_ < length_;
        if (!playing_) position_ = std::min(position_, length_);
    }
    double position() const override { return position_; }
    bool playing() const override { return playing_ && !preempted(); }
    bool preempted() const override { return slot_ && slot_->owner != token_; }
    void set_gain(float) override {}
    void stop() override { playing_ = false; }
    void advance(double dt) override {
        // A stopped or replaced voice keeps its last position.
        if (!playing()) return;
        position_ += dt;
        if (position_ + 1e-9 < length_) return;  // stepped time adds up with rounding
        if (loop_) {
            // Keeps the overshoot: a 2 second loop at 1.9 advanced by 0.3 goes to 0.2. A step
            // longer than the whole loop wraps correctly as well.
            position_ = std::fmod(position_, length_);
        } else {
            position_ = length_;
            playing_ = false;
        }
    }

private:
    double length_;
    double position_;
    bool loop_;
    bool playing_ = true;
    std::shared_ptr<StreamSlot> slot_;
    unsigned long token_ = 0;
};

class NullBackend : public AudioBackend {
public:
    bool real() const override { return false; }
    std::shared_ptr<Sound> load(const std::string& path, bool stream) override {
        const double length = probe_length(path);
        if (length < 0) {
            error_ = "not a readable sound file";
            return nullptr;
        }
        return std::make_shared<NullSound>(path, length, stream);
    }
    std::unique_ptr<Voice> play(const std::shared_ptr<Sound>& sound, double from, bool loop, float) override {
        if (!sound) return nullptr;
        // The cast is unchecked, so the sound must come from this backend.
        const bool stream = static_cast<const NullSound&>(*sound).stream();
        return std::make_unique<NullVoice>(sound->length(), std::max(0.0, from), loop,
                                           stream ? slot_ : nullptr);
    }
    std::shared_ptr<Sound> from_samples(std::string name, std::vector<int16_t> samples, int rate,
                                        int channels) override {
        if (rate <= 0 || channels <= 0) return nullptr;
        // The samples are interleaved: 88200 of them on 2 channels at 44100 Hz last 1 second. The
        // test above keeps both divisors positive.
        return std::make_shared<NullSound>(std::move(name), double(samples.size()) / channels / rate, false);
    }
    // There is no device format to report, so the outputs are left untouched.
    bool output_format(int*, int*) const override { return false; }
    std::string last_error() const override { return error_; }

private:
    std::shared_ptr<StreamSlot> slot_ = std::make_shared<StreamSlot>();
    std::string error_;
};

}  // namespace

std::unique_ptr<AudioBackend> make_null_backend() {
    return std::make_unique<NullBackend>();
}

}  // namespace eng::audio
