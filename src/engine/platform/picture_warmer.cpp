#include "engine/platform/picture_warmer.h"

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

bool PictureWarmer::under_way(const Key& key) const {
    return std::find(busy_.begin(), busy_.end(), key) != busy_.end();
}

void PictureWarmer::request(const std::filesystem::path& path, int width, int height) {
    if (!is_svg(path) || width <= 0 || height <= 0) return;  // other formats load fast enough as they are
    Key key{path.string(), width, height};
    std::lock_guard lock(mutex_);
    if (stop_ || done_.count(key) || under_way(key)) return;
    if (std::find(waiting_.begin(), waiting_.end(), key) != waiting_.end()) return;
    waiting_.push_back(std::move(key));
    // A new thread only when every one there is busy and the requests outnumber them.
    if (idle_workers_ == 0 && workers_.size() < max_workers_) {
        try {
            workers_.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
            // No thread to spare: the ones there are (or the draws themselves) do the work.
        }
    }
    wake_.notify_one();
}

SurfacePtr PictureWarmer::take(const Key& key) {
    std::unique_lock lock(mutex_);
    if (auto it = std::find(waiting_.begin(), waiting_.end(), key); it != waiting_.end()) {
        waiting_.erase(it);
        if (waiting_.empty() && busy_.empty()) idle_.notify_all();
        return nullptr;
    }
    // A worker is on it: it is done sooner than it would be made again here.
    idle_.wait(lock, [&] { return !under_way(key); });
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
    return idle_.wait_for(lock, timeout, [this] { return waiting_.empty() && busy_.empty(); });
}

size_t PictureWarmer::finished_count() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

void PictureWarmer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_workers_;
        wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        --idle_workers_;
        if (stop_) break;
        // Newest first: a screen drawn straight after asking draws its first pictures itself, so the
        // workers start at the other end instead of racing it picture by picture.
        const Key key = std::move(waiting_.back());
        waiting_.pop_back();
        busy_.push_back(key);
        lock.unlock();
        // The rasteriser works on its own surface: nothing shared while it runs.
        SurfacePtr s = load_picture(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        lock.lock();
        // A failure is kept as an empty entry, so the key is not asked again; the main thread's own
        // load reports the picture as it always does.
        if (s) ++finished_;
        done_[key] = std::move(s);
        busy_.erase(std::find(busy_.begin(), busy_.end(), key));
        idle_.notify_all();
    }
}

}  // namespace eng
