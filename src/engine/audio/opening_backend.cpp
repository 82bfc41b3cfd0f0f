// The mixer backend while it opens on a worker thread: starting the mixer with its decoders and
// opening the sound device takes longer than making the window and the first screen, and none of that
// needs sound, so it starts once the first frame is drawn. Everything here but the worker's own call
// runs on the main thread.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <system_error>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer_module.h"
#include "engine/core/log.h"

namespace eng::audio {

namespace {

struct Opened {
    std::unique_ptr<AudioBackend> backend;
    std::string error;
};

Opened open_mixer(bool audio_started, const std::string& why_not) {
    Opened o;
    if (!audio_started) {
        o.error = "no sound device (" + why_not + ")";
        return o;
    }
    o.backend = make_mixer_backend(&o.error, true);
    // Without the module there is no telling whether a device is there: say which it was.
    if (!o.backend && MixerModule::current().api()) o.error = "no sound device (" + o.error + ")";
    return o;
}

// A sound asked for before the device was open: its file, and the device's own sound once loaded.
class PendingSound : public Sound {
public:
    PendingSound(std::string path, bool stream) : Sound(std::move(path)), stream(stream) {}
    double length() const override {
        if (real) return real->length();
        if (!probed_) {
            probed_ = true;
            length_ = std::max(0.0, probe_length(path()));
        }
        return length_;
    }

    const bool stream;
    std::shared_ptr<Sound> real;
    bool failed = false;  // the opened backend could not load it (logged once)

private:
    mutable bool probed_ = false;
    mutable double length_ = 0.0;
};

class OpeningBackend;

// A sound played before the device was open. It holds its place (not yet moving, at its start) and
// starts for real once the device is there, with the others asked for meanwhile, in the order asked.
class PendingVoice : public Voice {
public:
    PendingVoice(OpeningBackend& backend, std::shared_ptr<PendingSound> sound, double from, bool loop,
                 float gain, unsigned long stream_token);
    ~PendingVoice() override;
    double position() const override { return real_ ? real_->position() : from_; }
    bool playing() const override { return real_ ? real_->playing() : !stopped_ && !preempted(); }
    // A start that failed counts as taken away rather than ended: nobody is told it finished.
    bool preempted() const override;
    void set_gain(float gain) override {
        gain_ = gain;
        if (real_) real_->set_gain(gain);
    }
    void stop() override {
        stopped_ = true;
        if (real_) real_->stop();
    }
    void advance(double dt) override;
    // Starts on the opened backend (unless stopped or taken over by later music meanwhile).
    void start(AudioBackend& opened);

private:
    OpeningBackend& backend_;
    std::shared_ptr<PendingSound> sound_;
    double from_;
    bool loop_;
    float gain_;
    unsigned long stream_token_;  // 0 for effects
    bool stopped_ = false;
    bool failed_ = false;
    std::unique_ptr<Voice> real_;
};

class OpeningBackend : public AudioBackend {
public:
    ~OpeningBackend() override {
        if (opening_.valid()) opening_.wait();  // a device being opened is closed once it is
    }

    // Starts opening the device on a worker (once).
    void start() {
        if (started_) return;
        started_ = true;
        // SDL's audio part is started here, on the main thread, and handed to the worker's backend.
        const bool audio_started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        const std::string why_not = audio_started ? std::string() : SDL_GetError();
        try {
            opening_ = std::async(std::launch::async, open_mixer, audio_started, why_not);
        } catch (const std::system_error&) {
            settle(open_mixer(audio_started, why_not));  // no thread to spare: open it now
        }
    }
    // The device opens once the first frame is on screen: the mixer's start and the device take
    // longer than anything that frame needs.
    void frame() override {
        if (++frames_ >= 2) start();
    }

    // The opened backend, or null while it is still opening (or not yet asked to). Never waits.
    AudioBackend* ready() {
        if (!opened_ && opening_.valid() &&
            opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            settle(opening_.get());
        return opened_.get();
    }
    // The opened backend, opening it now if need be and waiting for it.
    AudioBackend& wait() const {
        auto* self = const_cast<OpeningBackend*>(this);
        self->start();
        if (!opened_) self->settle(opening_.get());
        return *opened_;
    }
    void add(PendingVoice* v) { waiting_.push_back(v); }
    void remove(PendingVoice* v) {
        waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), v), waiting_.end());
    }

    // The device's own sound of a stand-in, loaded the first time; null when it cannot be.
    std::shared_ptr<Sound> resolve(PendingSound& sound) {
        if (sound.real || sound.failed) return sound.real;
        sound.real = opened_->load(sound.path(), sound.stream);
        if (!sound.real) {
            sound.failed = true;
            error_ = opened_->last_error();
            log_warning("audio: cannot load '" + sound.path() + "': " + error_ + " (silent)");
        }
        return sound.real;
    }
    // The latest music asked for: an older stand-in stream never starts over it.
    unsigned long stream_owner() const { return stream_owner_; }

    bool real() const override { return wait().real(); }

    std::shared_ptr<Sound> load(const std::string& path, bool stream) override {
        if (AudioBackend* b = ready()) return forwarded(b->load(path, stream));
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            error_ = "no such file";
            return nullptr;
        }
        return std::make_shared<PendingSound>(path, stream);
    }

    std::unique_ptr<Voice> play(const std::shared_ptr<Sound>& sound, double from, bool loop,
                                float gain) override {
        auto pending = std::dynamic_pointer_cast<PendingSound>(sound);
        if (!pending) return forwarded(wait().play(sound, from, loop, gain));  // made by the opened backend
        if (AudioBackend* b = ready()) {
            std::shared_ptr<Sound> real = resolve(*pending);
            return real ? forwarded(b->play(real, from, loop, gain)) : nullptr;
        }
        const unsigned long token = pending->stream ? ++stream_owner_ : 0;
        return std::make_unique<PendingVoice>(*this, std::move(pending), from, loop, gain, token);
    }

    std::shared_ptr<Sound> from_samples(std::string name, std::vector<int16_t> samples, int rate,
                                        int channels) override {
        return forwarded(wait().from_samples(std::move(name), std::move(samples), rate, channels));
    }
    bool output_format(int* rate, int* channels) const override {
        return wait().output_format(rate, channels);
    }
    std::string last_error() const override { return error_; }

private:
    void settle(Opened o) {
        if (o.backend) {
            opened_ = std::move(o.backend);
        } else {
            log_warning("audio: " + o.error + "; playing silently");
            opened_ = make_null_backend();
        }
        const std::vector<PendingVoice*> asked = std::move(waiting_);
        waiting_.clear();
        for (PendingVoice* v : asked) v->start(*opened_);
    }
    template <class T>
    T forwarded(T made) {
        if (!made) error_ = opened_->last_error();
        return made;
    }

    mutable std::future<Opened> opening_;
    std::unique_ptr<AudioBackend> opened_;
    std::vector<PendingVoice*> waiting_;  // stand-ins to start once it is open, in the order asked
    bool started_ = false;
    int frames_ = 0;
    unsigned long stream_owner_ = 0;
    std::string error_;
};

PendingVoice::PendingVoice(OpeningBackend& backend, std::shared_ptr<PendingSound> sound, double from,
                           bool loop, float gain, unsigned long stream_token)
    : backend_(backend),
      sound_(std::move(sound)),
      from_(from),
      loop_(loop),
      gain_(gain),
      stream_token_(stream_token) {
    backend_.add(this);
}

PendingVoice::~PendingVoice() {
    backend_.remove(this);
}

bool PendingVoice::preempted() const {
    if (real_) return real_->preempted();
    return failed_ || (stream_token_ != 0 && backend_.stream_owner() != stream_token_);
}

void PendingVoice::advance(double dt) {
    // Each frame a stand-in looks whether the device is open; the first to see it starts them all.
    if (!real_ && !stopped_) backend_.ready();
    if (real_) real_->advance(dt);
}

void PendingVoice::start(AudioBackend& opened) {
    if (stopped_ || preempted()) return;
    if (std::shared_ptr<Sound> real = backend_.resolve(*sound_))
        real_ = opened.play(real, from_, loop_, gain_);
    if (!real_) {
        failed_ = true;
        if (!sound_->failed)
            log_warning("audio: cannot play '" + sound_->path() + "': " + opened.last_error());
    }
}

}  // namespace

std::unique_ptr<AudioBackend> make_opening_mixer_backend() {
    return std::make_unique<OpeningBackend>();
}

}  // namespace eng::audio
