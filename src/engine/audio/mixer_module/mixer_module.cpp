// The sound mixer module: music streams through the one Mix_Music, effects are decoded chunks on
// channels. Mix_MasterVolume is never used; each voice gets its full gain (bus and Master folded in).
// Only the C table at the end is seen from outside.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer_abi.h"

namespace {

// What the table's handles stand for. A sound handle shares its sound with the voices playing it.
class Sound {
public:
    virtual ~Sound() = default;
    virtual double length() const = 0;
};

// A voice is one playback that is already running when its constructor returns. Effects end on the
// audio thread and music can be replaced by later music, so playing() is worked out afresh on each
// call.
class Voice {
public:
    virtual ~Voice() = default;
    virtual double position() const = 0;
    virtual bool playing() const = 0;
    virtual bool preempted() const { return false; }
    virtual void set_gain(float gain) = 0;
    virtual void stop() = 0;
    virtual void advance(double) {}
};

constexpr int MAX_CHANNELS = 64;

// Per channel: a generation raised each time the channel stops (audio thread or halt), and bytes
// mixed since its voice started (counted by an effect, so positions follow the device).
std::array<std::atomic<unsigned>, MAX_CHANNELS> channel_generation{};
// A count is in bytes of the device's format and belongs to the voice now on that channel, which
// zeroes it when it starts.
std::array<std::atomic<long long>, MAX_CHANNELS> channel_bytes{};

// Raising the number is how a voice learns that its channel ended. A voice that noted 5 finds 6
// and from then on leaves the channel alone, even when another voice is playing there. The
// counters are atomic because this can run on the audio thread.
void on_channel_finished(int channel) {
    if (channel >= 0 && channel < MAX_CHANNELS) channel_generation[channel].fetch_add(1);
}

// Registered as a channel effect but leaves the samples as they are. It only adds the length of
// each mixed block to the channel's counter, passed as udata.
void count_bytes(int, void*, int len, void* udata) {
    static_cast<std::atomic<long long>*>(udata)->fetch_add(len);
}

// Turns a linear gain into the mixer's 0 to 128 scale, rounded to the nearest step: 0.5 gives 64,
// 0.3 gives 38, and 1.5 would give 192 but is held at 128.
int to_mix_volume(float gain) {
    return std::clamp(int(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// The format that turns byte counts into seconds. The defaults give 44100 * 4 = 176400 bytes a
// second; opening the device overwrites them with what it really uses.
struct Format {
    int frequency = 44100;
    int channels = 2;
    int frame_bytes = 4;
    double bytes_per_second() const { return double(frequency) * frame_bytes; }
};

// An effect held whole in memory. Its voices read the chunk's buffer directly, so each keeps a
// shared pointer to this object while it plays.
class ChunkSound : public Sound {
public:
    ChunkSound(Mix_Chunk* chunk, Format format) : chunk(chunk), format(format) {}
    // A chunk over samples it keeps (Mix_QuickLoad_RAW does not copy).
    ChunkSound(std::vector<int16_t> samples, Format format) : format(format), samples(std::move(samples)) {
        // The parameter has been moved from and is empty by now, so this-> is needed to reach the
        // member. The chunk points into that vector, which must not be resized or replaced
        // afterwards.
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(this->samples.data()),
                                  Uint32(this->samples.size() * sizeof(int16_t)));
    }
    ~ChunkSound() override {
        if (chunk) Mix_FreeChunk(chunk);
    }
    // A chunk of 352800 bytes at 176400 bytes a second lasts 2 seconds.
    double length() const override { return chunk ? chunk->alen / format.bytes_per_second() : 0.0; }
    Mix_Chunk* chunk = nullptr;
    Format format;
    std::vector<int16_t> samples;
};

class MusicSound : public Sound {
public:
    explicit MusicSound(Mix_Music* music) : music(music) {}
    ~MusicSound() override { Mix_FreeMusic(music); }
    double length() const override {
        // A negative duration means the decoder cannot tell; callers get 0 for an unknown length.
        const double d = Mix_MusicDuration(music);
        return d > 0 ? d : 0.0;
    }
    Mix_Music* music;
};

// Plays a chunk on whichever channel is free. A start part-way through uses a second chunk that
// points into the same samples, and a loop begun that way needs advance() to be called regularly
// to go on after its first pass.
class ChunkVoice : public Voice {
public:
    ChunkVoice(std::shared_ptr<ChunkSound> sound, double from, bool loop, float gain)
        : sound_(std::move(sound)), loop_(loop), gain_(gain) {
        const Format& f = sound_->format;
        // The cast drops the fraction of a frame before multiplying, so the offset falls on a
        // frame boundary and the channels stay in step. From 1.5 seconds at 44100 Hz it is 66150
        // frames * 4 = 264600 bytes.
        Uint32 offset = Uint32(std::max(0.0, from) * f.frequency) * f.frame_bytes;
        // A start at or past the end plays just the last frame. The size test keeps the unsigned
        // subtraction from wrapping on a chunk shorter than a frame.
        if (offset >= sound_->chunk->alen)
            offset = sound_->chunk->alen > Uint32(f.frame_bytes) ? sound_->chunk->alen - f.frame_bytes : 0;
        start_seconds_ = offset / f.bytes_per_second();
        if (offset > 0) part_ = Mix_QuickLoad_RAW(sound_->chunk->abuf + offset, sound_->chunk->alen - offset);
        // The tail is played once even for a loop, since -1 here would repeat the tail alone. Only
        // a loop from the very start can be left to the mixer.
        start(part_ ? part_ : sound_->chunk, loop_ && !part_ ? -1 : 0);
    }
    ~ChunkVoice() override {
        // The channel must let go of the tail before its chunk is freed. The samples belong to
        // sound_, which is released after this body.
        stop();
        if (part_) Mix_FreeChunk(part_);
    }
    bool started() const { return channel_ >= 0; }
    double position() const override {
        if (channel_ < 0) return start_seconds_;
        // Counts from where this pass began. A 2 second loop started at 1.5 that has mixed 1
        // second gives 2.5, which wraps to 0.5; without looping it stays at 2.
        double p = start_seconds_ + channel_bytes[channel_].load() / sound_->format.bytes_per_second();
        const double len = sound_->length();
        if (len > 0) p = loop_ ? std::fmod(p, len) : std::min(p, len);
        return p;
    }
    bool playing() const override { return channel_ >= 0 && !stopped_ && ours(); }
    void set_gain(float gain) override {
        // Kept even when nothing is playing, because a loop that starts its second pass takes its
        // volume from here.
        gain_ = gain;
        if (playing()) Mix_Volume(channel_, to_mix_volume(gain));
    }
    void stop() override {
        if (playing()) Mix_HaltChannel(channel_);
        // Set even if the channel has already ended, so that advance() does not bring a stopped
        // loop back.
        stopped_ = true;
    }
    void advance(double) override {
        // A loop that began part-way through goes on from the top once the first pass ends.
        if (part_ && loop_ && !stopped_ && channel_ >= 0 && !ours()) {
            // The whole chunk plays from its top now, so the old starting offset must no longer be
            // added to the position.
            start_seconds_ = 0;
            start(sound_->chunk, -1);
        }
    }

private:
    // Indexes by channel_, so callers first check that it is not negative.
    bool ours() const { return channel_generation[channel_].load() == generation_; }
    void start(Mix_Chunk* chunk, int loops) {
        SDL_LockAudio();  // the volume and the byte count must be in place before the first mix
        // -1 asks for the first free channel; the result is -1 when there is none.
        channel_ = Mix_PlayChannel(-1, chunk, loops);
        // A channel beyond the per-channel arrays cannot be tracked, so it is given back and the
        // start counts as failed.
        if (channel_ < 0 || channel_ >= MAX_CHANNELS) {
            if (channel_ >= 0) Mix_HaltChannel(channel_);
            channel_ = -1;
        } else {
            generation_ = channel_generation[channel_].load();
            channel_bytes[channel_].store(0);
            Mix_Volume(channel_, to_mix_volume(gain_));
            // The mixer drops a channel's effects when the channel finishes, so the counter is
            // registered again at each start.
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

// Says which music voice holds the single music stream. Each new one raises owner and keeps the
// value: after two starts owner is 2, and the first voice, holding 1, knows it was replaced.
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
        // Claimed even when the start failed, so the voice before this one counts as preempted
        // either way.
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
    // Mix_PlayingMusic speaks for the one stream, whoever started it, so ownership has to be
    // checked too.
    bool playing() const override { return ok_ && !stopped_ && ours() && Mix_PlayingMusic(); }
    // A voice stopped before it was replaced is not preempted, only ended.
    bool preempted() const override { return ok_ && !stopped_ && !ours(); }
    void set_gain(float gain) override {
        // The music volume is shared by whatever is streaming, so a replaced voice must not change
        // it.
        if (ok_ && ours()) Mix_VolumeMusic(to_mix_volume(gain));
    }
    void stop() override {
        // Goes through playing() so that stopping a replaced voice does not cut off its successor.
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

class MixerBackend {
public:
    // On failure the flags record how far it got, and the caller must still call close() to undo
    // that much.
    bool open(bool audio_started) {
        if (!audio_started && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error_ = SDL_GetError();
            return false;
        }
        // Also set when the caller had started the audio subsystem: the backend takes that over
        // and close() shuts it down.
        subsystem_ = true;
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        // A buffer of 1024 frames at 44100 Hz is about 23 ms of sound.
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            error_ = Mix_GetError();
            return false;
        }
        opened_ = true;
        Uint16 fmt = 0;
        Mix_QuerySpec(&format_.frequency, &fmt, &format_.channels);
        // Uses the format the device reports, not the one asked for: 16 bits on 2 channels is 4
        // bytes a frame, 32 bits would be 8.
        format_.frame_bytes = SDL_AUDIO_BITSIZE(fmt) / 8 * format_.channels;
        Mix_AllocateChannels(32);
        Mix_ChannelFinished(on_channel_finished);
        return true;
    }
    // Halts everything; with `leave_open` the device stays for the process's end to close. True when
    // it was left open.
    bool close(bool leave_open) {
        if (opened_) {
            Mix_ChannelFinished(nullptr);
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            // Halted, the mixer only mixes silence from its own tables until the process ends.
            if (leave_open) return true;
            Mix_CloseAudio();
        }
        // Comes after Mix_CloseAudio, as the device needs the subsystem. It also runs when the
        // device never opened.
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // A stream is decoded while it plays; an effect is decoded whole and converted to the device's
    // format here, which is why format_ describes its bytes.
    std::shared_ptr<Sound> load(const char* path, bool stream) {
        if (stream) {
            Mix_Music* music = Mix_LoadMUS(path);
            if (!music) return fail();
            return std::make_shared<MusicSound>(music);
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path);
        if (!chunk) return fail();
        return std::make_shared<ChunkSound>(chunk, format_);
    }
    std::unique_ptr<Voice> play(const std::shared_ptr<Sound>& sound, double from, bool loop, float gain) {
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
                // Grows from 32 to 48 and then 64 channels, the size of the tracking arrays. At 64
                // the second try succeeds only if a channel has come free meanwhile.
                if (now < MAX_CHANNELS) Mix_AllocateChannels(std::min(MAX_CHANNELS, now + 16));
                voice = std::make_unique<ChunkVoice>(chunk, from, loop, gain);
                if (!voice->started()) return fail_play();
            }
            return voice;
        }
        return nullptr;
    }
    std::shared_ptr<Sound> from_samples(std::vector<int16_t> samples, int rate, int channels) {
        // Nothing is converted here, so the samples must match the device exactly. The frame size
        // test turns them away when the device is not 16 bit: 32 bit stereo has 8 bytes a frame,
        // not 4.
        if (rate != format_.frequency || channels != format_.channels ||
            format_.frame_bytes != 2 * channels || samples.empty()) {
            error_ = "samples not in the device's format";
            return nullptr;
        }
        auto sound = std::make_shared<ChunkSound>(std::move(samples), format_);
        if (!sound->chunk) return fail();
        return sound;
    }
    const Format& format() const { return format_; }
    const std::string& error() const { return error_; }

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

// The handles are these structs; the engine only ever sees their addresses.
struct orvane_mixer {
    MixerBackend backend;
};
// Freeing this handle drops one reference; a voice still playing the sound keeps it alive.
struct orvane_mixer_sound {
    std::shared_ptr<Sound> sound;
};
struct orvane_mixer_voice {
    std::unique_ptr<Voice> voice;
};

namespace {

// Cuts the text to fit and always ends it with a zero: with size 8, "no device" becomes "no devi".
void copy_error(const std::string& text, char* error, size_t size) {
    if (!error || size == 0) return;
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(error, text.data(), n);
    error[n] = '\0';
}

orvane_mixer* open_mixer(int audio_started, char* error, size_t error_size) {
    auto mixer = std::make_unique<orvane_mixer>();
    if (!mixer->backend.open(audio_started != 0)) {
        // Copied out because the mixer and its error text are gone once this returns.
        copy_error(mixer->backend.error(), error, error_size);
        mixer->backend.close(false);
        return nullptr;
    }
    return mixer.release();
}

int close_mixer(orvane_mixer* mixer, int leave_device_open) {
    if (!mixer) return 0;
    const bool left = mixer->backend.close(leave_device_open != 0);
    // The backend has no destructor that closes the device, so close() has to come first.
    delete mixer;
    return left ? 1 : 0;
}

void output_format(const orvane_mixer* mixer, int* rate, int* channels) {
    *rate = mixer->backend.format().frequency;
    *channels = mixer->backend.format().channels;
}

// The pointer leads into the mixer's own string: it lasts until the next failure or until the
// mixer is closed. A success does not clear the text.
const char* last_error(const orvane_mixer* mixer) {
    return mixer->backend.error().c_str();
}

orvane_mixer_sound* wrap(std::shared_ptr<Sound> sound) {
    return sound ? new orvane_mixer_sound{std::move(sound)} : nullptr;
}

orvane_mixer_sound* load(orvane_mixer* mixer, const char* path, int stream) {
    return wrap(mixer->backend.load(path, stream != 0));
}

orvane_mixer_sound* from_samples(orvane_mixer* mixer, const int16_t* samples, size_t count, int rate,
                                 int channels) {
    // The sound keeps this copy, so the caller's buffer is free again after the call.
    std::vector<int16_t> copy(samples, samples + count);
    return wrap(mixer->backend.from_samples(std::move(copy), rate, channels));
}

void free_sound(orvane_mixer_sound* sound) {
    delete sound;
}

double sound_length(const orvane_mixer_sound* sound) {
    return sound->sound->length();
}

orvane_mixer_voice* play(orvane_mixer* mixer, orvane_mixer_sound* sound, double from, int loop, float gain) {
    if (!sound) return nullptr;
    std::unique_ptr<Voice> voice = mixer->backend.play(sound->sound, from, loop != 0, gain);
    return voice ? new orvane_mixer_voice{std::move(voice)} : nullptr;
}

void free_voice(orvane_mixer_voice* voice) {
    delete voice;  // a voice stops as it goes
}

double voice_position(const orvane_mixer_voice* v) {
    return v->voice->position();
}
int voice_playing(const orvane_mixer_voice* v) {
    return v->voice->playing() ? 1 : 0;
}
int voice_preempted(const orvane_mixer_voice* v) {
    return v->voice->preempted() ? 1 : 0;
}
void voice_set_gain(orvane_mixer_voice* v, float gain) {
    v->voice->set_gain(gain);
}
void voice_stop(orvane_mixer_voice* v) {
    v->voice->stop();
}
void voice_advance(orvane_mixer_voice* v, double dt) {
    v->voice->advance(dt);
}

// Filled in by position, so the order must follow the struct. Several entries share a signature,
// such as voice_playing and voice_preempted, and swapping those would still compile.
const orvane_mixer_api API = {
    ORVANE_MIXER_ABI_VERSION,
    sizeof(orvane_mixer_api),
    open_mixer,
    close_mixer,
    output_format,
    last_error,
    load,
    from_samples,
    free_sound,
    sound_length,
    play,
    free_voice,
    voice_position,
    voice_playing,
    voice_preempted,
    voice_set_gain,
    voice_stop,
    voice_advance,
};

}  // namespace

// C linkage keeps the name plain for lookup at run time. The table is static and stays valid while
// the library is loaded.
extern "C" __attribute__((visibility("default"))) const orvane_mixer_api* orvane_mixer_module(void) {
    return &API;
}
