#include "engine/platform/picture_warmer.h"

#include <algorithm>

namespace eng {

PictureWarmer::~PictureWarmer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        waiting_.clear();
        wake_.notify_all();
    }
    if (worker_.joinable()) worker_.join();
}

void PictureWarmer::request(const std::filesystem::path& path, int width, int height) {
    if (!is_svg(path) || width <= 0 || height <= 0) return;  // other formats load fast enough as they are
    Key key{path.string(), width, height};
    {
        std::lock_guard lock(mutex_);
        if (stop_ || done_.count(key) || busy_ == key) return;
        if (std::find(waiting_.begin(), waiting_.end(), key) != waiting_.end()) return;
        waiting_.push_back(std::move(key));
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
        wake_.notify_one();
    }
}

SurfacePtr PictureWarmer::take(const Key& key) {
    std::lock_guard lock(mutex_);
    if (auto it = done_.find(key); it != done_.end()) {
        SurfacePtr s = std::move(it->second);
        done_.erase(it);
        return s;
    }
    if (auto it = std::find(waiting_.begin(), waiting_.end(), key); it != waiting_.end()) waiting_.erase(it);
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
    return idle_.wait_for(lock, timeout, [this] { return waiting_.empty() && !busy_; });
}

size_t PictureWarmer::finished_count() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

void PictureWarmer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        if (stop_) break;
        // Newest first: a screen drawn straight after asking draws its first pictures itself, so the
        // worker starts at the other end instead of racing it picture by picture.
        busy_ = std::move(waiting_.back());
        waiting_.pop_back();
        const auto [path, w, h] = *busy_;
        lock.unlock();
        // The rasteriser works on its own surface: nothing shared while it runs.
        SurfacePtr s = load_picture(path, w, h);
        lock.lock();
        // A failure is kept as an empty entry, so the key is not asked again; the main thread's own
        // load reports the picture as it always does.
        if (s) ++finished_;
        done_[*busy_] = std::move(s);
        busy_.reset();
        if (waiting_.empty()) idle_.notify_all();
    }
    busy_.reset();
    idle_.notify_all();
}

}  // namespace eng
