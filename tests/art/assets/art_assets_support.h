// Small helpers shared by the asset tests: the source assets folder, file walks, picture coverage.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

namespace art_assets {

// The source tree's assets folder.
inline const std::filesystem::path ASSETS = ORVANE_SOURCE_ASSETS;
// The canvas is 1280x720 and the largest window the game scales it to is 1920x1080.
constexpr double LARGEST_SCALE = 1.5;

// The whole file, or empty when it cannot be read.
std::string read_text(const std::filesystem::path& p);
// The path as the manifest writes it, from the repository root ("assets/art/...").
std::string rel(const std::filesystem::path& p);
// Regular files under dir, sorted; empty when dir does not exist.
std::vector<std::filesystem::path> files_under(const std::filesystem::path& dir);
// Screen pictures: everything under assets/art but the item pictures, which have their own tests.
std::vector<std::filesystem::path> screen_pictures();
// The width and height the SVG's root element states.
bool svg_size(const std::string& text, int& w, int& h);

struct Coverage {
    double any = 0;       // share of pixels with opacity above the click-mask threshold
    bool varied = false;  // more than one colour among those pixels
};
Coverage coverage(SDL_Surface* s);

}  // namespace art_assets
