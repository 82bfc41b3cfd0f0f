#include "engine/render/picture_warmer.h"

#include <algorithm>
#include <system_error>

namespace eng {

unsigned PictureWarmer::default_workers() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

PictureWarmer::PictureWarmer(unsigned max_workers)
    : max_workers_(max_workers > 0 ? max_workers : default_workers()) {}

PictureWarmer::~PictureWarmer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        waiting_.clear();
        wake_.notify_all();
    }
    for (std::thread& t : workers_) t.join();
}

long PictureWarmer::pixels_of(const Job& job) {
    const auto& [path, w, h] = job.key;
    return long(w) * (job.band < 0 ? h : job.rows > 0 ? job.rows : h - job.first_row);  // a probe: the whole
}

bool PictureWarmer::under_way(const Key& key) const {
    return std::any_of(busy_.begin(), busy_.end(), [&](const Job& j) { return j.key == key; });
}

std::deque<PictureWarmer::Job>::iterator PictureWarmer::find_waiting(const Key& key) {
    return std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.key == key; });
}

void PictureWarmer::request(const std::filesystem::path& path, int width, int height) {
    if (!is_svg(path) || width <= 0 || height <= 0) return;  // other formats load fast enough as they are
    Key key{path.string(), width, height};
    std::lock_guard lock(mutex_);
    if (stop_ || done_.contains(key) || bands_.contains(key) || under_way(key) ||
        find_waiting(key) != waiting_.end())
        return;
    // A band for each thread that can work on it, the main thread included, of at least 64 rows.
    const int count = std::min<int>({4, int(max_workers_) + 1, height / 64});
    if (count > 1 && long(width) * height >= BAND_MIN_PIXELS) {
        // A stored raster is read whole: it is only cut when it has to be made.
        if (store_)
            waiting_.push_back({std::move(key), PROBE});
        else
            queue_bands(key, count);
    } else {
        waiting_.push_back({std::move(key)});
    }
    start_workers();
    wake_.notify_all();
}

void PictureWarmer::queue_bands(const Key& key, int count) {
    const int height = std::get<2>(key);
    Bands& b = bands_[key];
    b.rows = (height + count - 1) / count;
    b.parts.resize(size_t(count));
    b.left = count;
    for (int i = 0; i < count; ++i) waiting_.push_back({key, i, i * b.rows, i + 1 < count ? b.rows : 0});
}

void PictureWarmer::start_workers() {
    // New threads only for the work the idle ones cannot take.
    size_t free = idle_workers_;
    while (workers_.size() < max_workers_ && waiting_.size() + chores_.size() > free) {
        try {
            workers_.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
            return;  // no thread to spare: the ones there are (or the draws themselves) do the work
        }
        ++free;
    }
}

PictureWarmer::Made PictureWarmer::make(const Job& job, const PictureStore* store) const {
    const auto& [path, w, h] = job.key;
    if (job.band >= 0) return {load_picture_rows(path, w, h, job.first_row, job.rows), std::nullopt};
    // The picture file is looked at before it is rasterised, so that an entry is never stored under
    // a newer file than the one it was made from.
    std::optional<PictureStore::Stamp> stamp;
    if (store) {
        stamp = PictureStore::stamp(path, w, h);
        if (stamp) {
            if (SurfacePtr s = store->read(*stamp)) return {std::move(s), std::nullopt};
        }
    }
    if (job.band == PROBE) return {nullptr, stamp};
    SurfacePtr s = load_picture(path, w, h);
    if (!s) stamp.reset();
    return {std::move(s), stamp};
}

void PictureWarmer::note_made(const Key& key, std::optional<PictureStore::Stamp> stamp) {
    if (stamp && !stored_.contains(key)) unstored_[key] = std::move(*stamp);
}

void PictureWarmer::deliver(const Job& job, Made made) {
    busy_.erase(std::find_if(busy_.begin(), busy_.end(),
                             [&](const Job& j) { return j.key == job.key && j.band == job.band; }));
    if (stop_) return;
    SurfacePtr& surface = made.surface;
    if (job.band == PROBE) {
        if (surface) {
            ++finished_;
            done_[job.key] = std::move(surface);
            return;
        }
        // Not stored: made in bands, stored under the file as it was looked at now.
        note_made(job.key, std::move(made.stamp));
        const int count = std::min<int>({4, int(max_workers_) + 1, std::get<2>(job.key) / 64});
        queue_bands(job.key, std::max(count, 1));
        start_workers();
        wake_.notify_all();
        return;
    }
    if (job.band < 0) {
        // A failure is kept as an empty entry, so the key is not asked again; the main thread's own
        // load reports the picture as it always does.
        if (surface) ++finished_;
        note_made(job.key, std::move(made.stamp));
        done_[job.key] = std::move(surface);
        return;
    }
    auto it = bands_.find(job.key);
    Bands& b = it->second;
    if (!surface) b.failed = true;
    b.parts[size_t(job.band)] = std::move(surface);
    if (--b.left > 0) return;
    SurfacePtr whole =
        b.failed ? nullptr
                 : fit_to_size(stitch_rows(b.parts, b.rows), std::get<1>(job.key), std::get<2>(job.key));
    bands_.erase(it);
    if (whole) {
        ++finished_;
        done_[job.key] = std::move(whole);
    } else {
        // A picture that cannot be cut is made whole instead.
        waiting_.push_back({job.key, -1});
        wake_.notify_one();
    }
}

SurfacePtr PictureWarmer::take(const Key& key) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (auto it = find_waiting(key); it != waiting_.end()) {
            const Job job = *it;
            waiting_.erase(it);
            if (job.band == -1) {
                // Withdrawn: the caller loads it now.
                if (waiting_.empty() && busy_.empty()) idle_.notify_all();
                return nullptr;
            }
            // A band nobody is on yet: made here while the workers make the others (or the store
            // is looked at here, which is what the caller would do).
            work_on(job, lock);
            continue;
        }
        if (!under_way(key)) break;
        // A worker is on it: it is done sooner than it would be made again here.
        idle_.wait(lock, [&] { return !under_way(key) || find_waiting(key) != waiting_.end(); });
    }
    if (auto it = done_.find(key); it != done_.end()) {
        SurfacePtr s = std::move(it->second);
        done_.erase(it);
        return s;
    }
    return nullptr;
}

std::optional<std::pair<PictureWarmer::Key, SurfacePtr>> PictureWarmer::take_any() {
    std::lock_guard lock(mutex_);
    while (!done_.empty()) {
        auto node = done_.extract(done_.begin());
        if (node.mapped()) return std::pair<Key, SurfacePtr>{std::move(node.key()), std::move(node.mapped())};
    }
    return std::nullopt;
}

bool PictureWarmer::wait_idle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] {
        return waiting_.empty() && busy_.empty() && chores_.empty() && chores_running_ == 0;
    });
}

void PictureWarmer::use_store(std::shared_ptr<const PictureStore> store) {
    std::lock_guard lock(mutex_);
    store_ = std::move(store);
    if (!store_) return;
    chores_.emplace_back([store = store_] { store->trim(); });
    start_workers();
    wake_.notify_one();
}

SurfacePtr PictureWarmer::load(const std::filesystem::path& path, int width, int height) {
    std::shared_ptr<const PictureStore> store;
    {
        std::lock_guard lock(mutex_);
        store = store_;
    }
    if (!store || !is_svg(path) || width <= 0 || height <= 0) return load_picture(path, width, height);
    const Job job{{path.string(), width, height}};
    Made made = make(job, store.get());
    std::lock_guard lock(mutex_);
    note_made(job.key, std::move(made.stamp));
    return std::move(made.surface);
}

void PictureWarmer::keep(const Key& key, SurfacePtr raster) {
    std::lock_guard lock(mutex_);
    auto it = unstored_.find(key);
    if (it == unstored_.end() || !raster || !store_ || stop_) return;
    PictureStore::Stamp stamp = std::move(it->second);
    unstored_.erase(it);
    if (!stored_.insert(key).second) return;
    // std::function wants a copyable closure: the raster goes in shared.
    std::shared_ptr<SDL_Surface> pixels(raster.release(), SurfaceDeleter{});
    chores_.emplace_back([store = store_, stamp = std::move(stamp), pixels] {
        std::string why;
        PictureStore::Failure failure{};
        if (!store->write(stamp, pixels.get(), &why, &failure))
            store->report_write_failure(stamp, failure, why);
    });
    start_workers();
    wake_.notify_one();
}

size_t PictureWarmer::finished_count() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

void PictureWarmer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_workers_;
        wake_.wait(lock, [this] { return stop_ || !waiting_.empty() || !chores_.empty(); });
        --idle_workers_;
        if (waiting_.empty() || stop_) {
            // Writes come after every raster asked for, and are finished before the workers stop.
            if (chores_.empty()) break;  // only when stopping
            std::function<void()> chore = std::move(chores_.front());
            chores_.pop_front();
            ++chores_running_;
            lock.unlock();
            chore();
            lock.lock();
            --chores_running_;
            idle_.notify_all();
            continue;
        }
        // Largest first, so that the longest rasters are not left until last; among equals newest
        // first: a screen drawn straight after asking draws its first pictures itself, so the workers
        // start at the other end instead of racing it picture by picture.
        auto pick = std::prev(waiting_.end());
        for (auto it = pick; it != waiting_.begin();) {
            --it;
            if (pixels_of(*it) > pixels_of(*pick)) pick = it;
        }
        const Job job = std::move(*pick);
        waiting_.erase(pick);
        work_on(job, lock);
    }
}

void PictureWarmer::work_on(const Job& job, std::unique_lock<std::mutex>& lock) {
    busy_.push_back(job);
    const std::shared_ptr<const PictureStore> store = store_;
    lock.unlock();
    // The rasteriser works on its own surface: nothing shared while it runs.
    Made made = make(job, store.get());
    lock.lock();
    deliver(job, std::move(made));
    idle_.notify_all();
}

}  // namespace eng
