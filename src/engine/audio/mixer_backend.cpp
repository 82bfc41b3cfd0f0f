// The mixer backend as the engine sees it: every call goes through the mixer module's C table (see
// mixer_abi.h), so the program links none of the mixer's libraries.
#include <SDL.h>
#include <SDL_loadso.h>

#include <atomic>
#include <filesystem>
#include <system_error>

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer_module.h"
#include "engine/core/asset_paths.h"

namespace eng::audio {

namespace {

// Read when a backend is destroyed, so it has to be set before then.
std::atomic<bool> leave_open_at_exit{false};
std::atomic<bool> left_open{false};
// Not owned; null selects the default module beside the program.
MixerModule* installed = nullptr;

std::string load_error() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown error";
}

// Owns the module's sound handle. Freeing it while a voice still plays is allowed by the C
// interface, so a sound need not outlive its voices.
class ModuleSound : public Sound {
public:
    ModuleSound(std::string path, const orvane_mixer_api* api, orvane_mixer_sound* handle)
        : Sound(std::move(path)), api(api), handle(handle) {}
    ~ModuleSound() override { api->free_sound(handle); }
    double length() const override { return api->sound_length(handle); }

    // Public so that ModuleBackend::play can pass the handle back to the module.
    const orvane_mixer_api* api;
    orvane_mixer_sound* handle;
};

// Owns the module's voice handle; destroying the voice also stops it, which is how AudioPlayer
// silences a sound. It must go before the backend closes the mixer.
class ModuleVoice : public Voice {
public:
    ModuleVoice(const orvane_mixer_api* api, orvane_mixer_voice* handle) : api_(api), handle_(handle) {}
    ~ModuleVoice() override { api_->free_voice(handle_); }
    double position() const override { return api_->voice_position(handle_); }
    bool playing() const override { return api_->voice_playing(handle_) != 0; }
    bool preempted() const override { return api_->voice_preempted(handle_) != 0; }
    void set_gain(float gain) override { api_->voice_set_gain(handle_, gain); }
    void stop() override { api_->voice_stop(handle_); }
    void advance(double dt) override { api_->voice_advance(handle_, dt); }

private:
    const orvane_mixer_api* api_;
    orvane_mixer_voice* handle_;
};

class ModuleBackend : public AudioBackend {
public:
    ModuleBackend(const orvane_mixer_api* api, orvane_mixer* mixer) : api_(api), mixer_(mixer) {}
    ~ModuleBackend() override {
        // The module decides whether the device really stayed open; the request alone does not set
        // the flag.
        if (api_->close(mixer_, leave_open_at_exit ? 1 : 0)) left_open = true;
    }
    bool real() const override { return true; }
    std::shared_ptr<Sound> load(const std::string& path, bool stream) override {
        orvane_mixer_sound* s = api_->load(mixer_, path.c_str(), stream ? 1 : 0);
        if (!s) return fail<Sound>();
        return std::make_shared<ModuleSound>(path, api_, s);
    }
    std::unique_ptr<Voice> play(const std::shared_ptr<Sound>& sound, double from, bool loop,
                                float gain) override {
        // A sound made by another backend has no handle this mixer could play, so it is refused.
        auto* ours = dynamic_cast<ModuleSound*>(sound.get());
        if (!ours) return nullptr;
        orvane_mixer_voice* v = api_->play(mixer_, ours->handle, from, loop ? 1 : 0, gain);
        if (!v) return fail<Voice>();
        return std::make_unique<ModuleVoice>(api_, v);
    }
    std::shared_ptr<Sound> from_samples(std::string name, std::vector<int16_t> samples, int rate,
                                        int channels) override {
        // The count is of single samples, not frames: two stereo frames are 4. The module copies
        // them, so the vector may go after the call.
        orvane_mixer_sound* s = api_->from_samples(mixer_, samples.data(), samples.size(), rate, channels);
        if (!s) return fail<Sound>();
        return std::make_shared<ModuleSound>(std::move(name), api_, s);
    }
    bool output_format(int* rate, int* channels) const override {
        api_->output_format(mixer_, rate, channels);
        return true;
    }
    std::string last_error() const override { return error_; }

private:
    template <class T>
    std::nullptr_t fail() {
        // Copied at once, because the module's text is valid only until the next call on the
        // mixer.
        error_ = api_->last_error(mixer_);
        return nullptr;
    }

    const orvane_mixer_api* api_;
    orvane_mixer* mixer_;
    std::string error_;
};

}  // namespace

MixerModule::MixerModule(std::string path) : path_(std::move(path)) {}

std::string MixerModule::program_path() {
    return module_path(FILE_NAME);
}

MixerModule& MixerModule::current() {
    if (installed) return *installed;
    // Built on the first call that finds no installed module, and kept until the program ends.
    static MixerModule beside_program(program_path());
    return beside_program;
}

// The caller keeps ownership and must keep the module alive while it is installed; null returns to
// the default.
void MixerModule::install(MixerModule* module) {
    installed = module;
}

// Tries to open the module once and remembers the outcome, failure included, so later calls
// neither retry nor change the error. The lock makes a second thread wait for the first attempt to
// finish.
const orvane_mixer_api* MixerModule::api() {
    std::lock_guard lock(mutex_);
    if (tried_) return api_;
    tried_ = true;
    api_ = open();
    return api_;
}

std::string MixerModule::error() {
    std::lock_guard lock(mutex_);
    return error_;
}

// Runs with the lock held by api(), so it writes error_ directly. On success the library handle is
// not kept and the library stays loaded, because sounds, voices and backends go on calling through
// the returned table.
const orvane_mixer_api* MixerModule::open() {
    // Only an absolute path is opened, so the loader's search never picks the file.
    if (!std::filesystem::path(path_).is_absolute()) {
        error_ = "sound mixer module not found beside the program (" + path_ + ")";
        return nullptr;
    }
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as missing instead of throwing.
    if (!std::filesystem::is_regular_file(path_, ec)) {
        error_ = "sound mixer module missing (" + path_ + ")";
        return nullptr;
    }
    void* handle = SDL_LoadObject(path_.c_str());
    if (!handle) {
        error_ = "sound mixer module failed to load: " + load_error();
        return nullptr;
    }
    auto entry = reinterpret_cast<orvane_mixer_entry_fn>(SDL_LoadFunction(handle, ORVANE_MIXER_ENTRY));
    const orvane_mixer_api* api = entry ? entry() : nullptr;
    // A larger table passes, since calls added at its end do not move the known ones; a smaller
    // one would lack calls the engine reads.
    if (!api || api->abi_version != ORVANE_MIXER_ABI_VERSION || api->struct_size < sizeof(orvane_mixer_api)) {
        error_ = std::string("sound mixer module ") + path_ +
                 (entry ? " is of another version" : " has no entry point");
        // The table lies inside the library, so it must not be used after this.
        SDL_UnloadObject(handle);
        return nullptr;
    }
    return api;
}

std::unique_ptr<AudioBackend> make_mixer_backend(std::string* error, bool audio_started) {
    MixerModule& module = MixerModule::current();
    const orvane_mixer_api* api = module.api();
    if (!api) {
        if (error) *error = module.error();
        if (audio_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);  // ours to end, as the mixer would have
        return nullptr;
    }
    // Starts empty so that it is a valid string even if the module writes no message.
    char text[512] = "";
    orvane_mixer* mixer = api->open(audio_started ? 1 : 0, text, sizeof text);
    // Audio started by the caller is not ended here: the module took it over with the open call.
    if (!mixer) {
        if (error) *error = text;
        return nullptr;
    }
    return std::make_unique<ModuleBackend>(api, mixer);
}

void leave_device_open_at_exit() {
    leave_open_at_exit = true;
}

bool device_left_open() {
    return left_open;
}

}  // namespace eng::audio
