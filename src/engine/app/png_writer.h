#pragma once
// PNG bytes from pixels, for screenshots written through the atomic file replacement.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// Encodes a surface as PNG; empty when encoding fails.
std::vector<uint8_t> encode_png(SDL_Surface* surface);

// Encodes and writes a surface as a PNG file atomically; false with `error` filled on failure.
bool save_png(SDL_Surface* surface, const std::filesystem::path& path, std::string* error = nullptr);

// Reads a PNG's width and height from its header; false when the bytes are not a PNG.
bool png_size(const std::vector<uint8_t>& bytes, int& width, int& height);

}  // namespace eng
