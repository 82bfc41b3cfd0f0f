// The SDL_mixer backend: music streams through the one Mix_Music, effects are decoded chunks on
// channels. Mix_MasterVolume is never used; each voice gets its full gain (bus and Master folded in).
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "engine/audio/audio_backend.h"

namespace eng::audio {

namespace {

constexpr int MAX_CHANNELS = 64;

std::atomic<bool> leave_open_at_exit{false};
std::atomic<bool> left_open{false};

// Per channel: a generation raised each time the channel stops (audio thread or halt), and bytes
// mixed since its voice started (counted by an effect, so positions follow the device).
std::array<std::atomic<unsigned>, MAX_CHANNELS> channel_generation{};
std::array<std::atomic<long long>, MAX_CHANNELS> channel_bytes{};

void on_channel_finished(int channel) {
    if (channel >= 0 && channel < MAX_CHANNELS) channel_generation[channel].fetch_add(1);
}

void count_bytes(int, void*, int len, void* udata) {
    static_cast<std::atomic<long long>*>(udata)->fetch_add(len);
}

int to_mix_volume(float gain) {
    return std::clamp(int(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

struct Format {
    int frequency = 44100;
    int channels = 2;
    int frame_bytes = 4;
    double bytes_per_second() const { return double(frequency) * frame_bytes; }
};

class ChunkSound : public Sound {
public:
    ChunkSound(std::string path, Mix_Chunk* chunk, Format format)
        : Sound(std::move(path)), chunk(chunk), format(format) {}
    // A chunk over samples it keeps (Mix_QuickLoad_RAW does not copy).
    ChunkSound(std::string name, std::vector<int16_t> samples, Format format)
        : Sound(std::move(name)), format(format), samples(std::move(samples)) {
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(this->samples.data()),
                                  Uint32(this->samples.size() * sizeof(int16_t)));
    }
    ~ChunkSound() override {
        if (chunk) Mix_FreeChunk(chunk);
    }
    double length() const override { return chunk ? chunk->alen / format.bytes_per_second() : 0.0; }
    Mix_Chunk* chunk = nullptr;
    Format format;
    std::vector<int16_t> samples;
};

class MusicSound : public Sound {
public:
    MusicSound(std::string path, Mix_Music* music) : Sound(std::move(path)), music(music) {}
    ~MusicSound() override { Mix_FreeMusic(music); }
    double length() const override {
        const double d = Mix_MusicDuration(music);
        return d > 0 ? d : 0.0;
    }
    Mix_Music* music;
};

class ChunkVoice : public Voice {
public:
    ChunkVoice(std::shared_ptr<ChunkSound> sound, double from, bool loop, float gain)
        : sound_(std::move(sound)), loop_(loop), gain_(gain) {
        const Format& f = sound_->format;
        Uint32 offset = Uint32(std::max(0.0, from) * f.frequency) * f.frame_bytes;
        if (offset >= sound_->chunk->alen)
            offset = sound_->chunk->alen > Uint32(f.frame_bytes) ? sound_->chunk->alen - f.frame_bytes : 0;
        start_seconds_ = offset / f.bytes_per_second();
        if (offset > 0) part_ = Mix_QuickLoad_RAW(sound_->chunk->abuf + offset, sound_->chunk->alen - offset);
        start(part_ ? part_ : sound_->chunk, loop_ && !part_ ? -1 : 0);
    }
    ~ChunkVoice() override {
        stop();
        if (part_) Mix_FreeChunk(part_);
    }
    bool started() const { return channel_ >= 0; }
    double position() const override {
        if (channel_ < 0) return start_seconds_;
        double p = start_seconds_ + channel_bytes[channel_].load() / sound_->format.bytes_per_second();
        const double len = sound_->length();
        if (len > 0) p = loop_ ? std::fmod(p, len) : std::min(p, len);
        return p;
    }
    bool playing() const override { return channel_ >= 0 && !stopped_ && ours(); }
    void set_gain(float gain) override {
        gain_ = gain;
        if (playing()) Mix_Volume(channel_, to_mix_volume(gain));
    }
    void stop() override {
        if (playing()) Mix_HaltChannel(channel_);
        stopped_ = true;
    }
    void advance(double) override {
        // A loop that began part-way through goes on from the top once the first pass ends.
        if (part_ && loop_ && !stopped_ && channel_ >= 0 && !ours()) {
            start_seconds_ = 0;
            start(sound_->chunk, -1);
        }
    }

private:
    bool ours() const { return channel_generation[channel_].load() == generation_; }
    void start(Mix_Chunk* chunk, int loops) {
        SDL_LockAudio();  // the volume and the byte count must be in place before the first mix
        channel_ = Mix_PlayChannel(-1, chunk, loops);
        if (channel_ < 0 || channel_ >= MAX_CHANNELS) {
            if (channel_ >= 0) Mix_HaltChannel(channel_);
            channel_ = -1;
        } else {
            generation_ = channel_generation[channel_].load();
            channel_bytes[channel_].store(0);
            Mix_Volume(channel_, to_mix_volume(gain_));
            Mix_RegisterEffect(channel_, count_bytes, nullptr, &channel_bytes[channel_]);
        }
        SDL_UnlockAudio();
    }

    std::shared_ptr<ChunkSound> sound_;
    Mix_Chunk* part_ = nullptr;
    bool loop_;
    float gain_;
    bool stopped_ = false;
    int channel_ = -1;
    unsigned generation_ = 0;
    double start_seconds_ = 0;
};

struct StreamSlot {
    unsigned long owner = 0;
};

class MusicVoice : public Voice {
public:
    MusicVoice(std::shared_ptr<MusicSound> sound, double from, bool loop, float gain,
               std::shared_ptr<StreamSlot> slot)
        : sound_(std::move(sound)), slot_(std::move(slot)) {
        SDL_LockAudio();  // the gain and the position must be in place before the first mix
        Mix_VolumeMusic(to_mix_volume(gain));
        ok_ = Mix_PlayMusic(sound_->music, loop ? -1 : 0) == 0;
        if (ok_ && from > 0) Mix_SetMusicPosition(from);
        token_ = ++slot_->owner;
        SDL_UnlockAudio();
    }
    ~MusicVoice() override { stop(); }
    bool started() const { return ok_; }
    double position() const override {
        if (!ok_) return 0.0;
        const double p = Mix_GetMusicPosition(sound_->music);
        return p > 0 ? p : 0.0;
    }
    bool ours() const { return slot_->owner == token_; }
    bool playing() const override { return ok_ && !stopped_ && ours() && Mix_PlayingMusic(); }
    bool preempted() const override { return ok_ && !stopped_ && !ours(); }
    void set_gain(float gain) override {
        if (ok_ && ours()) Mix_VolumeMusic(to_mix_volume(gain));
    }
    void stop() override {
        if (playing()) Mix_HaltMusic();
        stopped_ = true;
    }

private:
    std::shared_ptr<MusicSound> sound_;
    std::shared_ptr<StreamSlot> slot_;
    unsigned long token_ = 0;
    bool ok_ = false;
    bool stopped_ = false;
};

class MixerBackend : public AudioBackend {
public:
    bool open(std::string* error, bool audio_started) {
        if (!audio_started && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
        subsystem_ = true;
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            if (error) *error = Mix_GetError();
            return false;
        }
        opened_ = true;
        Uint16 fmt = 0;
        Mix_QuerySpec(&format_.frequency, &fmt, &format_.channels);
        format_.frame_bytes = SDL_AUDIO_BITSIZE(fmt) / 8 * format_.channels;
        Mix_AllocateChannels(32);
        Mix_ChannelFinished(on_channel_finished);
        return true;
    }
    ~MixerBackend() override {
        if (opened_) {
            Mix_ChannelFinished(nullptr);
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            if (leave_open_at_exit) {
                // Halted, the mixer only mixes silence from its own tables until the process ends.
                left_open = true;
                return;
            }
            Mix_CloseAudio();
        }
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool real() const override { return true; }
    std::shared_ptr<Sound> load(const std::string& path, bool stream) override {
        if (stream) {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            if (!music) return fail();
            return std::make_shared<MusicSound>(path, music);
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return fail();
        return std::make_shared<ChunkSound>(path, chunk, format_);
    }
    std::unique_ptr<Voice> play(const std::shared_ptr<Sound>& sound, double from, bool loop,
                                float gain) override {
        if (auto music = std::dynamic_pointer_cast<MusicSound>(sound)) {
            auto voice = std::make_unique<MusicVoice>(music, from, loop, gain, slot_);
            if (!voice->started()) return fail_play();
            return voice;
        }
        if (auto chunk = std::dynamic_pointer_cast<ChunkSound>(sound)) {
            auto voice = std::make_unique<ChunkVoice>(chunk, from, loop, gain);
            if (!voice->started()) {
                // Every channel is busy: make room once.
                const int now = Mix_AllocateChannels(-1);
                if (now < MAX_CHANNELS) Mix_AllocateChannels(std::min(MAX_CHANNELS, now + 16));
                voice = std::make_unique<ChunkVoice>(chunk, from, loop, gain);
                if (!voice->started()) return fail_play();
            }
            return voice;
        }
        return nullptr;
    }
    std::shared_ptr<Sound> from_samples(std::string name, std::vector<int16_t> samples, int rate,
                                        int channels) override {
        if (rate != format_.frequency || channels != format_.channels ||
            format_.frame_bytes != 2 * channels || samples.empty()) {
            error_ = "samples not in the device's format";
            return nullptr;
        }
        auto sound = std::make_shared<ChunkSound>(std::move(name), std::move(samples), format_);
        if (!sound->chunk) return fail();
        return sound;
    }
    bool output_format(int* rate, int* channels) const override {
        *rate = format_.frequency;
        *channels = format_.channels;
        return true;
    }
    std::string last_error() const override { return error_; }

private:
    std::shared_ptr<Sound> fail() {
        error_ = Mix_GetError();
        return nullptr;
    }
    std::unique_ptr<Voice> fail_play() {
        error_ = Mix_GetError();
        return nullptr;
    }
    bool subsystem_ = false;
    bool opened_ = false;
    Format format_;
    std::shared_ptr<StreamSlot> slot_ = std::make_shared<StreamSlot>();
    std::string error_;
};

}  // namespace

std::unique_ptr<AudioBackend> make_mixer_backend(std::string* error, bool audio_started) {
    auto backend = std::make_unique<MixerBackend>();
    if (!backend->open(error, audio_started)) return nullptr;
    return backend;
}

void leave_device_open_at_exit() {
    leave_open_at_exit = true;
}

bool device_left_open() {
    return left_open;
}

}  // namespace eng::audio
