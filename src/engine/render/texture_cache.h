#pragma once
// Pictures on the GPU (or the software renderer), loaded the first time they are drawn and kept by
// path and pixel size. SVGs are rasterised at the size they take on screen, in steps, so a picture
// that grows in a tween is not rasterised anew every frame. A screen may have SVG rasters made ahead
// of need on a worker thread (warm()); the cache itself is only ever touched on the main thread.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/picture_warmer.h"
#include "engine/render/textures.h"

namespace eng {

// One loaded raster of a picture.
struct TextureRef {
    SDL_Texture* texture = nullptr;
    int width = 0;  // pixels of the raster
    int height = 0;
};

class TextureCache {
public:
    // Rasters held past this many bytes of pixels are let go, least recently drawn first; the pictures
    // of the frame being drawn are kept even over the budget. Sized to hold what the busiest screen
    // shows (a screen's backgrounds, the 202 tiles of a full inventory, the machine's parts), so
    // pictures of screens left behind are the ones let go.
    static constexpr size_t DEFAULT_BUDGET = size_t(24) << 20;
    explicit TextureCache(SDL_Renderer* renderer, size_t byte_budget = DEFAULT_BUDGET);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture's own size (an SVG's document size); nothing when it cannot be read.
    std::optional<SDL_Point> natural_size(const std::filesystem::path& path);
    // The picture files of this cache's app: their sizes are read once for pictures and rasters alike.
    KnownPictures& pictures() { return pictures_; }

    // A raster for drawing the picture over `screen_w` x `screen_h` window pixels. PNGs come as they
    // are; SVGs at the next size step at or above the asked size. Null when the picture cannot be read.
    const TextureRef* get(const std::filesystem::path& path, double screen_w, double screen_h);

    // The same raster's silhouette grown by `radius` raster pixels, white with the grown alpha, for an
    // outline drawn behind the picture (colour it with colour modulation).
    const TextureRef* outline(const std::filesystem::path& path, double screen_w, double screen_h,
                              int radius);

    // Asks for the raster get() would pick for these screen pixels to be made on the worker thread,
    // unless it is held already. `natural` is the picture's own size when the caller knows it (saves
    // reading the file's header here). Only SVGs are warmed; anything else loads when drawn.
    void warm(const std::filesystem::path& path, double screen_w, double screen_h,
              std::optional<SDL_Point> natural = std::nullopt);
    // Makes textures of at most `max` rasters the worker has finished; returns how many it made.
    // Rasters of keys loaded meanwhile are dropped.
    size_t pump(size_t max);
    // Keeps SVG rasters in `dir` between runs (see picture_store.h): read back instead of made,
    // written on the worker once made.
    void use_disk_store(const std::filesystem::path& dir);
    // The worker (tests and benchmarks wait on it).
    PictureWarmer& warmer() { return warmer_; }
    // Called with the path of every raster get() makes, and whether it came from the worker (warmed
    // ahead) or was loaded on the spot. For tests and benchmarks.
    std::function<void(const std::string& path, bool warmed)> on_raster;

    // A new frame begins: the rasters drawn from now on belong to it and are not let go during it.
    void begin_frame() { ++frame_; }
    // The byte budget.
    size_t budget() const { return budget_; }

    // Drops every texture (the renderer is going away or was reset).
    void clear();
    // Number of rasters held.
    size_t size() const { return entries_.size(); }
    // Bytes of pixels held (width x height x 4 per raster).
    size_t bytes() const { return bytes_; }

    // The raster width chosen for an SVG whose own width is `natural` shown at `screen` pixels (at
    // least `least_scale` of its own), before the cap on a raster's size.
    static int svg_step(int natural, double screen, double least_scale = 1.0 / 64);
    // The raster get() makes of an SVG whose own size is `natural` shown over screen_w x screen_h
    // pixels: a size step at or above both, the picture's aspect kept, within MAX_RASTER_SIDE a side
    // (*capped tells whether the cap cut it).
    static SDL_Point svg_raster_size(SDL_Point natural, double screen_w, double screen_h,
                                     bool* capped = nullptr);

private:
    using Key = std::tuple<std::string, int, int, int>;  // path, width, height, outline radius
    struct Entry {
        TextureRef ref;
        std::list<Key>::iterator lru;
        uint64_t used_frame = 0;  // the frame that last drew it (or made it)
        bool warmed = false;      // made by pump() and not yet asked for by get()
    };
    SDL_Renderer* renderer_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
    bool over_budget_told_ = false;
    std::map<Key, Entry> entries_;
    std::list<Key> lru_;  // front = most recently used
    KnownPictures pictures_;
    std::unordered_map<std::string, std::optional<SDL_Point>> natural_;
    std::set<std::string> capped_;  // pictures whose raster the size cap cut (warned once each)
    PictureWarmer warmer_;

    std::pair<int, int> raster_size(const std::filesystem::path& path, SDL_Point natural, double w, double h);
    const TextureRef* lookup(const Key& key);
    const TextureRef* insert(const Key& key, SDL_Surface* surface);
    void evict();
};

// A copy of an RGBA surface grown by `radius` pixels on every side with its alpha dilated by a disc
// of that radius, colour white. Used for hover outlines.
SDL_Surface* dilate_alpha(SDL_Surface* rgba, int radius);

}  // namespace eng
