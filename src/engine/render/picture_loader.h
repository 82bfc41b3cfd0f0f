#pragma once
// Reading pictures from disk: PNG (and whatever SDL_image reads) as is, SVG rasterised at a size.
#include <SDL.h>

#include <cstdint>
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

// A surface over pixels owned elsewhere (a stored raster's memory): `release(context)` is called
// when the surface is freed through SurfaceDeleter (never free it with SDL_FreeSurface alone). Null
// when SDL cannot make the surface; release is then called at once.
SurfacePtr surface_over(void* pixels, int width, int height, int pitch, Uint32 format, void (*release)(void*),
                        void* context);

// The longest side of any raster made of a picture: one asked for larger (a huge declared size, a
// deep zoom) is made this big at most, its aspect kept.
inline constexpr int MAX_RASTER_SIDE = 4096;

// The raster size of a picture whose own size is `natural` made `width` pixels wide and as high as
// its aspect makes it, brought within MAX_RASTER_SIDE a side (aspect kept); *capped tells whether it
// had to be. Worked out in 64-bit integers, so no size overflows it.
SDL_Point raster_size_at_width(SDL_Point natural, int64_t width, bool* capped = nullptr);

// The surface cut, or widened with clear pixels, to exactly width x height, every pixel where it
// was. The rasteriser rounds a picture's size on its own (a column more or less), while a raster is
// kept and stored under the size that was asked. Null when that surface cannot be made.
SurfacePtr fit_to_size(SurfacePtr surface, int width, int height);

// True when the path names an SVG file (by its ending, case-insensitive).
bool is_svg(const std::filesystem::path& path);

// Loads a picture. An SVG is rasterised at exactly width x height pixels (its own size when both are
// 0, keeping its aspect when one is 0); other formats ignore the size. Null when it cannot be read.
SurfacePtr load_picture(const std::filesystem::path& path, int width, int height);

// Rows [first_row, first_row + rows) of the SVG rasterised at width x height, as the rasteriser
// makes them before load_picture fits them to that size (rows <= 0: down to the bottom), so that
// bands of one large picture can be rasterised side by side on different threads and stitched. Null
// when the picture cannot be read, or when its root element is not plain enough to cut (sizes in
// units or percentages, a view box that stretches, percentages in the drawing); the caller then
// rasterises it whole.
SurfacePtr load_picture_rows(const std::filesystem::path& path, int width, int height, int first_row,
                             int rows);

// One surface of bands made by load_picture_rows() in order, each `rows` high but the last (which
// goes to the bottom); fit_to_size() makes it the picture load_picture() makes. Null when a band is
// missing or they do not match.
SurfacePtr stitch_rows(const std::vector<SurfacePtr>& bands, int rows);

// The largest picture size in pixels taken from a document's header (sizes stay well inside int).
inline constexpr int MAX_DOCUMENT_SIDE = 1 << 30;

// An SVG's document size read from its root element (width and height in pixels, else its view
// box), scaled down with its aspect kept when a side is beyond MAX_DOCUMENT_SIDE; nothing when the
// header does not say it plainly (units, percentages), so the caller rasterises instead.
std::optional<SDL_Point> svg_document_size(const std::filesystem::path& path);

// The picture's own size in pixels (an SVG's document size); {0, 0} when it cannot be read.
SDL_Point picture_size(const std::filesystem::path& path);

}  // namespace eng
