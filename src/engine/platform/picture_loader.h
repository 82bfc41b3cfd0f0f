#pragma once
// Reading pictures from disk: PNG (and whatever SDL_image reads) as is, SVG rasterised at a size.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace eng {

// Frees a surface, and the pixels it borrows when it was made by surface_over().
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface over pixels owned elsewhere (a mapped file): `release(context)` is called when the
// surface is freed through SurfaceDeleter (never free it with SDL_FreeSurface alone). Null when SDL
// cannot make the surface; release is then called at once.
SurfacePtr surface_over(void* pixels, int width, int height, int pitch, Uint32 format, void (*release)(void*),
                        void* context);

// True when the path names an SVG file (by its ending, case-insensitive).
bool is_svg(const std::filesystem::path& path);

// Loads a picture. An SVG is rasterised at width x height pixels (its own size when both are 0,
// keeping its aspect when one is 0); other formats ignore the size. Null when it cannot be read.
SurfacePtr load_picture(const std::filesystem::path& path, int width, int height);

// Rows [first_row, first_row + rows) of the SVG rasterised at width x height, as load_picture would
// make them (rows <= 0: down to the bottom), so that bands of one large picture can be rasterised
// side by side on different threads and stitched. Null when the picture cannot be read, or when its
// root element is not plain enough to cut (sizes in units or percentages, a view box that stretches,
// percentages in the drawing); the caller then rasterises it whole.
SurfacePtr load_picture_rows(const std::filesystem::path& path, int width, int height, int first_row,
                             int rows);

// One surface of bands made by load_picture_rows() in order, each `rows` high but the last (which
// goes to the bottom). Null when a band is missing or they do not match.
SurfacePtr stitch_rows(const std::vector<SurfacePtr>& bands, int rows);

// An SVG's document size read from its root element (width and height in pixels, else its view
// box); nothing when the header does not say it plainly (units, percentages), so the caller
// rasterises instead.
std::optional<SDL_Point> svg_document_size(const std::filesystem::path& path);

// The picture's own size in pixels (an SVG's document size); {0, 0} when it cannot be read.
SDL_Point picture_size(const std::filesystem::path& path);

}  // namespace eng
