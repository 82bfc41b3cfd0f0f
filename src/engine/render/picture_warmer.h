#pragma once
// SVG rasters made ahead of need on worker threads. A screen that knows which pictures it is about
// to show asks for them by path and raster size (the texture cache's key); the workers rasterise
// them to surfaces, which the main thread takes to make textures. A large picture is cut into bands
// of rows made side by side and stitched, so it is not left to one thread (a full-screen
// background). Nothing here touches a renderer.
//
// Threads: request(), take(), take_any() and the destructor belong to the main thread; a worker
// only rasterises and hands its surface over under the lock, so each surface has one owner at a
// time. take() waits for a picture a worker is already on (it would only be rasterised twice), but
// never for one still waiting: that one is withdrawn and the caller loads it itself, or, for a band
// of a large picture, take() makes the band itself while the workers make the others.
//
// With a picture store (use_store()), a raster is first looked for on disk, by the workers and by
// the main thread's own load() alike; a large picture is cut into bands only when it is not there.
// Rasters made anew are written to the store on a worker once the main thread hands them back
// (keep()), each at most once a run; the workers finish those writes before they are joined.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/render/picture_loader.h"
#include "engine/render/picture_store.h"

namespace eng {

class PictureWarmer {
public:
    using Key = std::tuple<std::string, int, int>;  // path, raster width, raster height

    // Up to `max_workers` threads (0: a number that suits the machine, see default_workers()).
    explicit PictureWarmer(unsigned max_workers = 0);
    // Drops the waiting requests and joins the workers (after the picture each is on, if any).
    ~PictureWarmer();
    PictureWarmer(const PictureWarmer&) = delete;
    PictureWarmer& operator=(const PictureWarmer&) = delete;

    // Asks for an SVG rasterised at width x height. A key already waiting, under way or done is
    // not asked again. Workers start as requests come, one per waiting request up to the maximum,
    // and take the largest request first, the latest among equals.
    void request(const std::filesystem::path& path, int width, int height);

    // The finished raster of the key, handed over; null when it was never asked, is still waiting
    // (the request is withdrawn, since the caller loads the picture now) or could not be made. A
    // raster under way is waited for.
    SurfacePtr take(const Key& key);
    // Any one finished raster with its key, handed over; nothing when none is finished.
    std::optional<std::pair<Key, SurfacePtr>> take_any();

    // Reads rasters from the store and writes new ones to it from now on; its folder is trimmed to
    // its cap on a worker.
    void use_store(std::shared_ptr<const PictureStore> store);
    // The picture loaded on the calling (main) thread: an SVG's raster from the store when it is
    // there, else made as load_picture() makes it.
    SurfacePtr load(const std::filesystem::path& path, int width, int height);
    // Hands back a raster the main thread has made its texture from. One that was made anew (not
    // read from the store) is written to the store on a worker; anything else is freed.
    void keep(const Key& key, SurfacePtr raster);

    // Waits until no request is waiting or under way and no raster is being written, at most `timeout`; true
    // when idle. For tests and benchmarks that want the warm-up over; the game never waits.
    bool wait_idle(std::chrono::milliseconds timeout);

    // Rasters finished so far (also those since taken), for tests and benchmarks.
    size_t finished_count() const;
    // The most threads this warmer starts.
    unsigned max_workers() const { return max_workers_; }
    // Threads for a machine: one fewer than its cores (the main thread rasterises too), 1 to 4.
    static unsigned default_workers();
    // Pictures of at least this many pixels are made in bands, when there is more than one thread.
    static constexpr long BAND_MIN_PIXELS = 512L * 512;

private:
    // A large picture looked for in the store before it is cut into bands.
    static constexpr int PROBE = -2;
    // One piece of work: a whole picture (band -1), one band of a large one, or a PROBE.
    struct Job {
        Key key;
        int band = -1;
        int first_row = 0;
        int rows = 0;  // 0: down to the bottom
    };
    // The bands of one large picture while they are made.
    struct Bands {
        int rows = 0;  // rows per band (the last goes to the bottom)
        std::vector<SurfacePtr> parts;
        int left = 0;
        bool failed = false;
    };

    // A job's result: the raster (null when it could not be made, or a probe missed) and, for a
    // raster made anew, what it is to be stored under.
    struct Made {
        SurfacePtr surface;
        std::optional<PictureStore::Stamp> stamp;
    };

    void run();
    void start_workers();
    void queue_bands(const Key& key, int count);                               // lock held
    Made make(const Job& job, const PictureStore* store) const;                // no lock held
    void deliver(const Job& job, Made made);                                   // lock held
    void note_made(const Key& key, std::optional<PictureStore::Stamp> stamp);  // lock held
    // Marks the job under way, makes it with the lock released and delivers it (lock held on entry
    // and on return).
    void work_on(const Job& job, std::unique_lock<std::mutex>& lock);
    bool under_way(const Key& key) const;
    static long pixels_of(const Job& job);
    std::deque<Job>::iterator find_waiting(const Key& key);

    const unsigned max_workers_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // workers wait here for requests
    std::condition_variable idle_;  // wait_idle() and take() wait here for finished rasters
    std::deque<Job> waiting_;
    std::vector<Job> busy_;  // under way, one per working thread (and the main thread in take())
    std::map<Key, Bands> bands_;
    std::map<Key, SurfacePtr> done_;
    size_t finished_ = 0;
    unsigned idle_workers_ = 0;
    bool stop_ = false;
    std::vector<std::thread> workers_;
    std::shared_ptr<const PictureStore> store_;
    std::map<Key, PictureStore::Stamp> unstored_;  // made anew, not yet handed back by keep()
    std::set<Key> stored_;                         // written (or being written) this run
    std::deque<std::function<void()>> chores_;     // store writes and trimming, after the rasters
    unsigned chores_running_ = 0;
};

}  // namespace eng
