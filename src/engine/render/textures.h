#pragma once
// The two kinds of picture the platform renderer draws through the core's Texture interface:
// a Picture is a file (PNG as is, SVG rasterised at the size it is shown), a PixelTexture is pixels
// made in memory (rendered text, video frames).
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/draw_context.h"

namespace eng {

class Node;

// A picture file. width()/height() are its own size; the renderer picks the raster at draw time.
class Picture : public Texture {
public:
    Picture(std::filesystem::path path, int width, int height)
        : path_(std::move(path)),
          path_hash_(std::hash<std::string>{}(path_.native())),
          width_(width),
          height_(height) {}
    const std::filesystem::path& path() const { return path_; }
    // A hash of the path, for telling frames apart without comparing paths.
    size_t path_hash() const { return path_hash_; }
    int width() const override { return width_; }
    int height() const override { return height_; }

private:
    std::filesystem::path path_;
    size_t path_hash_;
    int width_;
    int height_;
};

// The picture files one app has read: each file's own size (an SVG's document size), read once and
// shared by pictures, click masks and rasters, and its shared Picture while anything holds it. The
// app's renderer owns one; its tree's layouts hand it to whatever loads a picture. Failures are not
// remembered: the file may appear later.
class KnownPictures {
public:
    KnownPictures();
    ~KnownPictures();
    KnownPictures(const KnownPictures&) = delete;
    KnownPictures& operator=(const KnownPictures&) = delete;

    // The shared Picture of a file, however its path is spelt, or nullptr when the file is missing or
    // cannot be read. Its pixels are loaded when it is first drawn.
    std::shared_ptr<Picture> load(std::string_view file);
    // The file's own size; {0, 0} when it cannot be read.
    SDL_Point size(std::string_view file);

    // The pictures of the app whose tree `node` is in, or null (a detached node, a bare tree).
    static KnownPictures* of(const Node& node);

private:
    struct Entry;
    Entry* entry(const std::string& key);
    std::unordered_map<std::string, std::unique_ptr<Entry>> known_;
};

// The Picture of a file through `known` (nullptr when it cannot be read); with no `known` (outside any
// app) the file is read now and remembered nowhere.
std::shared_ptr<Picture> load_picture_file(KnownPictures* known, std::string_view file);
std::shared_ptr<Picture> load_picture_texture(KnownPictures* known, const std::filesystem::path& path);
// A picture file's own size through `known` (read now without one); {0, 0} when it cannot be read.
SDL_Point known_picture_size(KnownPictures* known, std::string_view file);

// Pixels made in memory. The renderer uploads them the first time they are drawn and again after
// each update().
class PixelTexture : public Texture {
public:
    // Takes a copy of the surface (any format; kept as RGBA). An empty texture when surface is null.
    explicit PixelTexture(SDL_Surface* surface);
    ~PixelTexture() override;
    PixelTexture(const PixelTexture&) = delete;
    PixelTexture& operator=(const PixelTexture&) = delete;

    int width() const override { return surface_ ? surface_->w : 0; }
    int height() const override { return surface_ ? surface_->h : 0; }
    // Replaces the pixels (a new size is fine).
    void update(SDL_Surface* surface);
    // The RGBA pixels.
    SDL_Surface* surface() const { return surface_; }
    // Changed by update(): the renderer compares it with what it uploaded. Versions are never reused
    // in a run, not even by another texture, so a texture made at the address of a freed one still
    // reads as new pixels.
    uint64_t version() const { return version_; }
    // Expires when the texture is destroyed (the renderer drops its upload then).
    std::weak_ptr<void> lifetime() const { return alive_; }

private:
    SDL_Surface* surface_ = nullptr;
    uint64_t version_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace eng
