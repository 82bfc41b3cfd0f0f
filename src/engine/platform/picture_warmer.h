#pragma once
// SVG rasters made ahead of need on a worker thread. A screen that knows which pictures it is about
// to show asks for them by path and raster size (the texture cache's key); the worker rasterises
// them to surfaces, which the main thread takes to make textures. Nothing here touches a renderer.
//
// Threads: request(), take(), take_any() and the destructor belong to the main thread; the worker
// only rasterises and hands its surface over under the lock, so each surface has one owner at a
// time. take() never waits for the worker: a picture still being rasterised is simply not there
// yet, and the caller loads it itself.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>

#include "engine/platform/picture_loader.h"

namespace eng {

class PictureWarmer {
public:
    using Key = std::tuple<std::string, int, int>;  // path, raster width, raster height

    PictureWarmer() = default;
    // Drops the waiting requests and joins the worker (after the picture it is on, if any).
    ~PictureWarmer();
    PictureWarmer(const PictureWarmer&) = delete;
    PictureWarmer& operator=(const PictureWarmer&) = delete;

    // Asks for an SVG rasterised at width x height. A key already waiting, under way or done is
    // not asked again. The worker starts with the first request and takes the latest request first.
    void request(const std::filesystem::path& path, int width, int height);

    // The finished raster of the key, handed over; null when it is not finished (a waiting request
    // is withdrawn, since the caller loads the picture now) or could not be made.
    SurfacePtr take(const Key& key);
    // Any one finished raster with its key, handed over; nothing when none is finished.
    std::optional<std::pair<Key, SurfacePtr>> take_any();

    // Waits until no request is waiting or under way, at most `timeout`; true when idle. For tests
    // and benchmarks that want the warm-up over; the game never waits.
    bool wait_idle(std::chrono::milliseconds timeout);

    // Rasters finished so far (also those since taken), for tests and benchmarks.
    size_t finished_count() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the worker waits here for requests
    std::condition_variable idle_;  // wait_idle() waits here
    std::deque<Key> waiting_;
    std::optional<Key> busy_;
    std::map<Key, SurfacePtr> done_;
    size_t finished_ = 0;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace eng
