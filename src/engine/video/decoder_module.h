#pragma once
// The video decoder module, opened on first use. It lives beside the running program (the
// directory of /proc/self/exe), else in ../lib/orvane from there; nothing from the environment
// or the working directory chooses what is loaded. A module that is missing, broken or of another
// version leaves api() null with error() saying why, and videos then count as finished at once.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "engine/video/decoder_abi.h"

namespace eng::video {

class DecoderModule {
public:
    // File name of the module.
    static constexpr const char* FILE_NAME = "liborvane_video_ffmpeg.so";

    // A module at a fixed path (tests use this for a missing or broken module).
    explicit DecoderModule(std::string path);
    DecoderModule(const DecoderModule&) = delete;
    DecoderModule& operator=(const DecoderModule&) = delete;
    // A worker still opening it is waited for. The library itself is left to the end of the process
    // (closing it here would run the media libraries' teardown during the program's own).
    ~DecoderModule();

    // The module the engine uses: the installed one, else the one beside the running program.
    static DecoderModule& current();
    // Makes `module` the current one (null returns to the default). The caller keeps it alive.
    static void install(DecoderModule* module);
    // The default module: beside the running program if it is there, else the installed tree's
    // ../lib/orvane beside the program's bin/.
    static std::string program_path();

    // Opens the module the first time; null when it cannot be used (then error() says why). A
    // failure is remembered, so a missing module costs one attempt.
    const orvane_video_api* api();
    const std::string& error() const { return error_; }

    // api(), counted as a user that keeps the library loaded until its release(). Null (and not
    // counted) when the module cannot be used.
    const orvane_video_api* acquire();
    // Ends a use from acquire(). When the last one ends the library is closed, its decoders and the
    // hundred libraries behind them unmapped; the next acquire() (or ready()) opens it again.
    void release();
    // Whether the library is loaded now.
    bool is_loaded() const;
    // Users counted by acquire() and not yet released.
    int users() const;

    // With `on`, ready() opens the module on a worker thread rather than in place. A window turns
    // it on, so that a first video never holds up a frame while a hundred libraries load; headless
    // runs keep opening it in place, so their frames stay exactly as they were.
    void set_open_on_worker(bool on) { open_on_worker_ = on; }
    // Whether api() answers without waiting: always when opening in place; on a worker, once the
    // worker is done. The first call starts the worker.
    bool ready();
    const std::string& path() const { return path_; }

private:
    const orvane_video_api* open();
    void unload();

    std::string path_;
    std::string error_;
    bool tried_ = false;
    bool open_on_worker_ = false;
    std::atomic<bool> done_{false};
    std::thread worker_;
    const orvane_video_api* api_ = nullptr;
    void* handle_ = nullptr;
    int users_ = 0;
    mutable std::mutex mutex_;
};

}  // namespace eng::video
