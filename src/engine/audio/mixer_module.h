#pragma once
// The sound mixer module, opened when the sound device is (on the worker that opens it, once the
// first frame is drawn). It lives beside the running program (the directory of /proc/self/exe), else
// in ../lib/orvane from there; nothing from the environment or the working directory chooses what is
// loaded. A module that is missing, broken or of another version leaves api() null with error()
// saying why, and the game then plays silently.
#include <mutex>
#include <string>

#include "engine/audio/mixer_abi.h"

namespace eng::audio {

class MixerModule {
public:
    // File name of the module.
    static constexpr const char* FILE_NAME = "liborvane_audio_mixer.so";

    // A module at a fixed path (tests use this for a missing module).
    explicit MixerModule(std::string path);
    MixerModule(const MixerModule&) = delete;
    MixerModule& operator=(const MixerModule&) = delete;

    // The module the engine uses: the installed one, else the one beside the running program.
    static MixerModule& current();
    // Makes `module` the current one (null returns to the default). The caller keeps it alive.
    static void install(MixerModule* module);
    // The default module: beside the running program if it is there, else the installed tree's
    // ../lib/orvane beside the program's bin/.
    static std::string program_path();

    // Opens the module the first time (from any thread); null when it cannot be used (then error()
    // says why). A failure is remembered, so a missing module costs one attempt. The library stays
    // loaded once open: its sounds may outlive any one backend.
    const orvane_mixer_api* api();
    // Why api() is null; empty before the first attempt and after a success.
    std::string error();
    const std::string& path() const { return path_; }

private:
    const orvane_mixer_api* open();

    std::string path_;
    std::string error_;
    bool tried_ = false;
    const orvane_mixer_api* api_ = nullptr;
    std::mutex mutex_;
};

}  // namespace eng::audio
