#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/picture_loader.h"
#include "engine/render/textures.h"

namespace eng {

TextureCache::TextureCache(SDL_Renderer* renderer, size_t byte_budget)
    : renderer_(renderer), budget_(byte_budget) {}

TextureCache::~TextureCache() {
    clear();
}

void TextureCache::clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.ref.texture);
    entries_.clear();
    lru_.clear();
    bytes_ = 0;
}

std::optional<SDL_Point> TextureCache::natural_size(const std::filesystem::path& path) {
    auto it = natural_.find(path.string());
    if (it != natural_.end()) return it->second;
    const SDL_Point p = pictures_.size(path.native());
    std::optional<SDL_Point> r;
    if (p.x > 0 && p.y > 0) r = p;
    natural_[path.string()] = r;
    return r;
}

int TextureCache::svg_step(int natural, double screen, double least_scale) {
    if (natural <= 0) return 1;
    // Scale steps of 2^(1/4) (about 19%): the drawn picture is at most that much smaller than its raster.
    const double scale = std::max(least_scale, screen / natural);
    const double step = std::ceil(std::log2(scale) * 4 - 1e-9) / 4;
    const double w = std::ceil(natural * std::exp2(step) - 1e-6);
    // Far beyond any raster made (see svg_raster_size), so the caller sees how much was asked.
    return static_cast<int>(std::clamp(w, 1.0, double(1 << 30)));
}

SDL_Point TextureCache::svg_raster_size(SDL_Point natural, double screen_w, double screen_h, bool* capped) {
    // A picture drawn tiny (a tween from nothing) has one raster for all its smallest sizes: 1/64 of
    // the picture, but its longer side no more than 64 pixels, which a picture claiming a huge size
    // would have.
    const double least = std::min(1.0 / 64, 64.0 / std::max({natural.x, natural.y, 1}));
    const int64_t rw = svg_step(natural.x, std::max(screen_w, 1.0), least);
    // Keep the document's aspect; pick the step from the larger relative demand of the two axes.
    const int64_t rw_from_h =
        int64_t(svg_step(natural.y, std::max(screen_h, 1.0), least)) * natural.x / std::max(natural.y, 1);
    return raster_size_at_width(natural, std::max(rw, rw_from_h), capped);
}

std::pair<int, int> TextureCache::raster_size(const std::filesystem::path& path, SDL_Point natural, double w,
                                              double h) {
    if (!is_svg(path)) return {0, 0};
    bool capped = false;
    const SDL_Point size = svg_raster_size(natural, w, h, &capped);
    if (capped && capped_.insert(path.string()).second)
        log_warning("picture " + path.string() + " (its own size " + std::to_string(natural.x) + "x" +
                    std::to_string(natural.y) + ") is rasterised at " + std::to_string(size.x) + "x" +
                    std::to_string(size.y) + ", not larger than " + std::to_string(MAX_RASTER_SIDE) +
                    " pixels a side; it may look blurred");
    return {size.x, size.y};
}

const TextureRef* TextureCache::lookup(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    it->second.used_frame = frame_;
    return &it->second.ref;
}

const TextureRef* TextureCache::insert(const Key& key, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    lru_.push_front(key);
    Entry& e = entries_[key];
    e.ref = {t, surface->w, surface->h};
    e.lru = lru_.begin();
    e.used_frame = frame_;
    bytes_ += size_t(surface->w) * surface->h * 4;
    evict();
    return &entries_.at(key).ref;
}

void TextureCache::evict() {
    // Least recently drawn first. A raster the current frame drew stays (letting it go would make it
    // again on the next frame, and every frame after): the budget gives way to what is on screen.
    while (bytes_ > budget_ && lru_.size() > 1) {
        auto it = entries_.find(lru_.back());
        if (it->second.used_frame == frame_) {
            if (!over_budget_told_)
                log_warning("pictures on screen hold " + std::to_string(bytes_ >> 20) +
                            " MB, over the texture budget of " + std::to_string(budget_ >> 20) + " MB");
            over_budget_told_ = true;
            return;
        }
        lru_.pop_back();
        bytes_ -= size_t(it->second.ref.width) * it->second.ref.height * 4;
        SDL_DestroyTexture(it->second.ref.texture);
        entries_.erase(it);
    }
}

namespace {
const std::string& key_path(const std::tuple<std::string, int, int, int>& key) {
    return std::get<0>(key);
}
}  // namespace

const TextureRef* TextureCache::get(const std::filesystem::path& path, double screen_w, double screen_h) {
    const auto natural = natural_size(path);
    if (!natural) return nullptr;
    const auto [w, h] = raster_size(path, *natural, screen_w, screen_h);
    const Key key{path.string(), w, h, 0};
    if (auto it = entries_.find(key); it != entries_.end()) {
        if (it->second.warmed) {
            it->second.warmed = false;
            if (on_raster) on_raster(key_path(key), true);
        }
        return lookup(key);
    }
    // A raster the worker has finished is used; one it has not (waiting or under way) is loaded here
    // and now, as if nobody had asked ahead.
    const PictureWarmer::Key wkey{path.string(), w, h};
    SurfacePtr s = warmer_.take(wkey);
    const bool warmed = s != nullptr;
    if (!s) s = warmer_.load(path, w, h);
    if (!s) return nullptr;
    if (on_raster) on_raster(path.string(), warmed);
    const TextureRef* r = insert(key, s.get());
    warmer_.keep(wkey, std::move(s));
    return r;
}

void TextureCache::use_disk_store(const std::filesystem::path& dir) {
    warmer_.use_store(std::make_shared<PictureStore>(dir));
}

void TextureCache::warm(const std::filesystem::path& path, double screen_w, double screen_h,
                        std::optional<SDL_Point> natural) {
    if (!is_svg(path)) return;
    if (natural && natural->x > 0 && natural->y > 0)
        natural_.try_emplace(path.string(), natural);
    else
        natural = natural_size(path);
    if (!natural) return;
    const auto [w, h] = raster_size(path, *natural, screen_w, screen_h);
    if (entries_.contains(Key{path.string(), w, h, 0})) return;
    warmer_.request(path, w, h);
}

size_t TextureCache::pump(size_t max) {
    size_t made = 0;
    while (made < max) {
        auto ready = warmer_.take_any();
        if (!ready) break;
        auto& [wkey, surface] = *ready;
        const Key key{std::get<0>(wkey), std::get<1>(wkey), std::get<2>(wkey), 0};
        if (entries_.contains(key)) continue;  // loaded meanwhile on a draw
        if (insert(key, surface.get())) {
            if (auto it = entries_.find(key); it != entries_.end()) it->second.warmed = true;
            ++made;
        }
        warmer_.keep(wkey, std::move(surface));
    }
    return made;
}

const TextureRef* TextureCache::outline(const std::filesystem::path& path, double screen_w, double screen_h,
                                        int radius) {
    if (radius <= 0) return nullptr;
    const auto natural = natural_size(path);
    if (!natural) return nullptr;
    const auto [w, h] = raster_size(path, *natural, screen_w, screen_h);
    const Key key{path.string(), w, h, radius};
    if (const TextureRef* r = lookup(key)) return r;
    SurfacePtr s = warmer_.load(path, w, h);
    if (!s) return nullptr;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
    warmer_.keep({path.string(), w, h}, std::move(s));
    if (!rgba) return nullptr;
    SurfacePtr grown(dilate_alpha(rgba.get(), radius));
    if (!grown) return nullptr;
    return insert(key, grown.get());
}

SDL_Surface* dilate_alpha(SDL_Surface* rgba, int radius) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32 || radius < 0) return nullptr;
    const int w = rgba->w, h = rgba->h;
    const int ow = w + 2 * radius, oh = h + 2 * radius;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // Horizontal extents of the disc per row offset, then a max over the disc.
    std::vector<int> span(2 * radius + 1);
    for (int dy = -radius; dy <= radius; ++dy)
        span[dy + radius] =
            static_cast<int>(std::floor(std::sqrt(double(radius) * radius - double(dy) * dy)));
    std::vector<uint8_t> src(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        for (int x = 0; x < w; ++x) src[size_t(y) * w + x] = row[x * 4 + 3];
    }
    // Row maxima over every horizontal half-width the disc needs, one table per distinct span.
    std::vector<std::vector<uint8_t>> rowmax(radius + 1, std::vector<uint8_t>(size_t(ow) * h, 0));
    for (int r = 0; r <= radius; ++r) {
        for (int y = 0; y < h; ++y) {
            for (int ox = 0; ox < ow; ++ox) {
                const int cx = ox - radius;
                uint8_t m = 0;
                for (int x = std::max(0, cx - r); x <= std::min(w - 1, cx + r); ++x)
                    m = std::max(m, src[size_t(y) * w + x]);
                rowmax[r][size_t(y) * ow + ox] = m;
            }
        }
    }
    for (int oy = 0; oy < oh; ++oy) {
        uint8_t* orow = static_cast<uint8_t*>(out->pixels) + size_t(oy) * out->pitch;
        const int cy = oy - radius;
        for (int ox = 0; ox < ow; ++ox) {
            uint8_t m = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                const int y = cy + dy;
                if (y < 0 || y >= h) continue;
                m = std::max(m, rowmax[span[dy + radius]][size_t(y) * ow + ox]);
            }
            orow[ox * 4 + 0] = 255;
            orow[ox * 4 + 1] = 255;
            orow[ox * 4 + 2] = 255;
            orow[ox * 4 + 3] = m;
        }
    }
    return out;
}

}  // namespace eng
