#include "engine/render/textures.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "engine/core/scene_tree.h"
#include "engine/render/picture_loader.h"

namespace eng {

namespace {

// The source of pixel versions: one count for the whole run, so that no two textures' pixels ever
// share a version (a frame is told from the last one by the versions it draws).
std::atomic<uint64_t> pixel_versions{0};

uint64_t next_pixel_version() {
    return pixel_versions.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Whether a path is already in the form lexically_normal() gives it (no empty, "." or ".." parts):
// the usual case for the paths layouts and screens build, spared a parse of every part.
bool plainly_normal(std::string_view s) {
    if (s.empty()) return false;
    size_t begin = s.front() == '/' ? 1 : 0;
    while (begin < s.size()) {
        const size_t end = std::min(s.find('/', begin), s.size());
        const std::string_view part = s.substr(begin, end - begin);
        // An empty part is a doubled separator (a trailing one is normal and ends the loop).
        if (part.empty() || part == "." || part == "..") return false;
        begin = end + 1;
    }
    return true;
}

std::string normal_key(std::string_view file) {
    if (plainly_normal(file)) return std::string(file);
    return std::filesystem::path(file).lexically_normal().string();
}

}  // namespace

// Sizes are remembered as long as the app (reading a picture for its size costs a file read, or a
// decode for anything but SVG); the Picture objects themselves are shared while anything holds them.
struct KnownPictures::Entry {
    SDL_Point size{0, 0};
    std::weak_ptr<Picture> picture;
};

KnownPictures::KnownPictures() = default;
KnownPictures::~KnownPictures() = default;

// The entry of a readable picture file, or nullptr. Failures are not remembered.
KnownPictures::Entry* KnownPictures::entry(const std::string& key) {
    auto it = known_.find(key);
    if (it == known_.end()) {
        const SDL_Point size = picture_size(key);
        if (size.x <= 0 || size.y <= 0) return nullptr;
        it = known_.emplace(key, std::make_unique<Entry>(Entry{size, {}})).first;
    }
    return it->second.get();
}

std::shared_ptr<Picture> KnownPictures::load(std::string_view file) {
    std::string key = normal_key(file);
    Entry* e = entry(key);
    if (!e) return nullptr;
    if (auto p = e->picture.lock()) return p;
    auto p = std::make_shared<Picture>(std::move(key), e->size.x, e->size.y);
    e->picture = p;
    return p;
}

SDL_Point KnownPictures::size(std::string_view file) {
    const Entry* e = entry(normal_key(file));
    return e ? e->size : SDL_Point{0, 0};
}

KnownPictures* KnownPictures::of(const Node& node) {
    SceneTree* tree = node.tree();
    return tree ? tree->layouts().pictures() : nullptr;
}

std::shared_ptr<Picture> load_picture_file(KnownPictures* known, std::string_view file) {
    if (known) return known->load(file);
    std::string key = normal_key(file);
    const SDL_Point size = picture_size(key);
    if (size.x <= 0 || size.y <= 0) return nullptr;
    return std::make_shared<Picture>(std::move(key), size.x, size.y);
}

std::shared_ptr<Picture> load_picture_texture(KnownPictures* known, const std::filesystem::path& path) {
    return load_picture_file(known, path.native());
}

SDL_Point known_picture_size(KnownPictures* known, std::string_view file) {
    return known ? known->size(file) : picture_size(normal_key(file));
}

PixelTexture::PixelTexture(SDL_Surface* surface) {
    update(surface);
}

PixelTexture::~PixelTexture() {
    if (surface_) SDL_FreeSurface(surface_);
}

void PixelTexture::update(SDL_Surface* surface) {
    SDL_Surface* copy = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = copy;
    version_ = next_pixel_version();
}

}  // namespace eng
