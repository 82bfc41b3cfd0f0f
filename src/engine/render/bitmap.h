#pragma once
// Click masks: one bit per pixel of a picture, set where the pixel is more than 10% opaque.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace eng {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height)
        : width_(width), height_(height), bits_((size_t(width) * height + 63) / 64) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // The bit at (x, y); false outside the bitmap.
    bool get_bit(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        const size_t i = size_t(y) * width_ + x;
        return (bits_[i / 64] >> (i % 64)) & 1u;
    }
    // Sets the bit at (x, y); ignored outside the bitmap.
    void set_bit(int x, int y, bool on);
    // How many bits are set.
    size_t count() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint64_t> bits_;
};

// Opacity above which a pixel belongs to a click mask (fraction of full).
inline constexpr double CLICK_MASK_THRESHOLD = 0.1;

// A mask from 8-bit RGBA pixels (row pitch in bytes): bit set where alpha / 255 > 0.1.
Bitmap create_bitmap(const uint8_t* rgba, int width, int height, int pitch);
// A mask from any SDL surface (converted to RGBA first).
Bitmap create_bitmap(SDL_Surface* surface);
// A mask from a picture file at its natural size (an SVG within MAX_RASTER_SIDE a side, aspect
// kept); an empty bitmap when it cannot be read.
Bitmap create_bitmap(const std::filesystem::path& picture);

}  // namespace eng
