// Helpers for the item picture tests: loading through the game's SVG path, coverage,
// a perceptual hash, and the contact sheets.
#pragma once

#include <SDL.h>

#include <bitset>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace orvane_test {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// An owned surface; null when loading failed.
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;
// 16 rows of 16 brightness comparisons.
using Hash = std::bitset<256>;

// The source tree's assets folder.
std::string assets_dir();

// Rasterises an SVG file at width x height exactly as the game does (IMG_LoadSizedSVG_RW), as RGBA32.
Picture load_svg(const std::string& path, int width, int height);

struct Coverage {
    double opaque_share = 0;   // share of pixels with opacity above 0.1
    int distinct_colours = 0;  // distinct colours among those pixels, counted up to 256
};
// How much of a picture is drawn.
Coverage coverage(SDL_Surface* s);

// Difference hash of the picture laid on mid grey and shrunk to 17x16 grey cells.
Hash difference_hash(SDL_Surface* s);

// The picture in grey: each pixel's luminance (0.299 R + 0.587 G + 0.114 B) in all three channels,
// its opacity kept.
Picture greyscale(SDL_Surface* s);

// A left-right mirror of the picture.
Picture mirrored(SDL_Surface* s);

// Writes the contact sheets (PNG) into dir; returns how many files were written.
int write_contact_sheets(const nlohmann::ordered_json& items, const std::string& dir);

}  // namespace orvane_test
