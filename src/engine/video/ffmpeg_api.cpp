/*
 * Opens the five FFmpeg libraries with dlopen and fills a table of function pointers from them,
 * once per run. load() gathers the handles, the table and the first error in one Loaded. ffmpeg()
 * keeps that result in a static and hands out the table only when the error is empty, so callers
 * get a full table or null. A failed load is kept too and not tried again.
 */
#include "engine/video/ffmpeg_api.h"

#include <dlfcn.h>

#include <memory>
#include <vector>

#include "engine/log.h"

namespace eng::video {

namespace {

struct Loaded {
    FfmpegApi api;
    std::vector<void*> handles;
    std::string error;  // empty when every function was found
};

std::unique_ptr<Loaded> load() {
    auto out = std::make_unique<Loaded>();
    // By exact major version: the structures the engine reads belong to the headers it was built with.
    const std::string libraries[] = {
        "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
        "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
        "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
        "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
        "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    };
    for (const std::string& name : libraries) {
        void* h = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            const char* why = dlerror();
            out->error = "cannot load " + name + (why ? std::string(": ") + why : std::string());
            return out;
        }
        out->handles.push_back(h);
    }
    // Asks the libraries in load order. Only the first missing name is kept as the error; the
    // lookups after it still run.
    auto find = [&](const char* symbol) -> void* {
        for (void* h : out->handles)
            if (void* p = dlsym(h, symbol)) return p;
        if (out->error.empty()) out->error = std::string("FFmpeg has no ") + symbol;
        return nullptr;
    };
// Casts each address to the type the FFmpeg header declares: swr_free becomes out->api.swr_free,
// looked up as "swr_free".
#define ORVANE_FFMPEG_FIND(name) out->api.name = reinterpret_cast<decltype(&::name)>(find(#name));
    ORVANE_FFMPEG_FUNCTIONS(ORVANE_FFMPEG_FIND)
#undef ORVANE_FFMPEG_FIND
    return out;
}

}  // namespace

const FfmpegApi* ffmpeg(std::string* error) {
    // The libraries stay loaded for the rest of the run.
    static const std::unique_ptr<Loaded> loaded = [] {
        auto l = load();
        if (!l->error.empty()) log_error("video: " + l->error + " (videos are skipped)");
        return l;
    }();
    if (!loaded->error.empty()) {
        if (error) *error = loaded->error;
        return nullptr;
    }
    return &loaded->api;
}

}  // namespace eng::video
