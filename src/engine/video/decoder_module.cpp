#include "engine/video/decoder_module.h"

#include <SDL_loadso.h>
#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "engine/core/asset_paths.h"

namespace eng::video {

namespace {

DecoderModule* installed = nullptr;

std::string load_error() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown error";
}

// Libraries the decoder's own libraries bring in that build tables when they load and never give them
// back: the pixel compositor under the picture decoders (12 KB) and the parallel runtime under the sound
// resampler (a few bytes). Unloaded with the module they would lose those tables at every video, so
// once they are in they stay for the run; the module and the rest of its libraries still go.
constexpr const char* KEPT_LIBRARIES[] = {"libpixman-1.so.0", "libgomp.so.1"};

void keep_loaded_libraries() {
    // RTLD_NOLOAD takes only a library already loaded; the handle is never closed, on purpose.
    for (const char* name : KEPT_LIBRARIES) (void)dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

DecoderModule::DecoderModule(std::string path) : path_(std::move(path)) {}

DecoderModule::~DecoderModule() {
    if (worker_.joinable()) worker_.join();
}

bool DecoderModule::ready() {
    if (!open_on_worker_ || done_.load(std::memory_order_acquire)) return true;
    if (!worker_.joinable()) worker_ = std::thread([this] { (void)api(); });
    return false;
}

const orvane_video_api* DecoderModule::acquire() {
    const orvane_video_api* a = api();
    std::lock_guard lock(mutex_);
    if (a) ++users_;
    return a;
}

void DecoderModule::release() {
    {
        std::lock_guard lock(mutex_);
        if (users_ == 0 || --users_ > 0) return;
    }
    unload();
}

bool DecoderModule::is_loaded() const {
    std::lock_guard lock(mutex_);
    return handle_ != nullptr;
}

int DecoderModule::users() const {
    std::lock_guard lock(mutex_);
    return users_;
}

void DecoderModule::unload() {
    // A worker still opening the module is opening it for a video about to play: leave it be.
    if (open_on_worker_ && worker_.joinable() && !done_.load(std::memory_order_acquire)) return;
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    if (users_ > 0 || !handle_) return;
    SDL_UnloadObject(handle_);
    handle_ = nullptr;
    api_ = nullptr;
    // Only a module that opened is tried again; a failure stays remembered.
    tried_ = false;
    done_.store(false, std::memory_order_release);
}

std::string DecoderModule::program_path() {
    return module_path(FILE_NAME);
}

DecoderModule& DecoderModule::current() {
    if (installed) return *installed;
    static DecoderModule beside_program(program_path());
    return beside_program;
}

void DecoderModule::install(DecoderModule* module) {
    installed = module;
}

const orvane_video_api* DecoderModule::api() {
    std::lock_guard lock(mutex_);
    if (tried_) return api_;
    tried_ = true;
    api_ = open();
    done_.store(true, std::memory_order_release);
    return api_;
}

const orvane_video_api* DecoderModule::open() {
    // Only an absolute path is opened, so the loader's search never picks the file.
    if (!std::filesystem::path(path_).is_absolute()) {
        error_ = "video decoder module not found beside the program (" + path_ + ")";
        return nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) {
        error_ = "video decoder module missing (" + path_ + ")";
        return nullptr;
    }
    // SDL opens it with its own symbols kept to itself (RTLD_LOCAL), so the FFmpeg libraries it
    // brings never meet anything the program links.
    void* handle = SDL_LoadObject(path_.c_str());
    if (!handle) {
        error_ = "video decoder module failed to load: " + load_error();
        return nullptr;
    }
    auto entry = reinterpret_cast<orvane_video_entry_fn>(SDL_LoadFunction(handle, ORVANE_VIDEO_ENTRY));
    const orvane_video_api* api = entry ? entry() : nullptr;
    if (!api || api->abi_version != ORVANE_VIDEO_ABI_VERSION || api->struct_size < sizeof(orvane_video_api)) {
        error_ = std::string("video decoder module ") + path_ +
                 (entry ? " is of another version" : " has no entry point");
        SDL_UnloadObject(handle);
        return nullptr;
    }
    keep_loaded_libraries();
    handle_ = handle;
    return api;
}

}  // namespace eng::video
