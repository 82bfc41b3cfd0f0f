#include "engine/render/picture_loader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/user_dir.h"

namespace eng {

namespace {
// An SVG document larger than this is not cut into bands (it is rasterised whole, as before).
constexpr size_t MAX_SVG_BYTES = size_t{16} * 1024 * 1024;

// What a surface made by surface_over() gives back when it goes (kept in its user data).
struct BorrowedPixels {
    void (*release)(void*);
    void* context;
};
}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    if (!s) return;
    auto* borrowed = static_cast<BorrowedPixels*>(s->userdata);
    const bool last = s->refcount <= 1;
    SDL_FreeSurface(s);
    if (borrowed && last) {
        borrowed->release(borrowed->context);
        delete borrowed;
    }
}

SurfacePtr surface_over(void* pixels, int width, int height, int pitch, Uint32 format, void (*release)(void*),
                        void* context) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
    if (!s) {
        release(context);
        return nullptr;
    }
    s->userdata = new BorrowedPixels{release, context};
    return SurfacePtr(s);
}

SDL_Point raster_size_at_width(SDL_Point natural, int64_t width, bool* capped) {
    const int64_t nx = std::max(natural.x, 1), ny = std::max(natural.y, 1);
    bool cut = width > MAX_RASTER_SIDE;
    int64_t w = std::clamp<int64_t>(width, 1, MAX_RASTER_SIDE);
    // Rounded to the nearest row, halves up; w * ny stays below 2^44.
    int64_t h = std::max<int64_t>(1, (w * ny + nx / 2) / nx);
    if (h > MAX_RASTER_SIDE) {
        cut = true;
        h = MAX_RASTER_SIDE;
        w = std::clamp<int64_t>((h * nx + ny / 2) / ny, 1, MAX_RASTER_SIDE);
    }
    if (capped) *capped = cut;
    return {static_cast<int>(w), static_cast<int>(h)};
}

SurfacePtr fit_to_size(SurfacePtr surface, int width, int height) {
    if (!surface || (surface->w == width && surface->h == height)) return surface;
    if (width <= 0 || height <= 0) return nullptr;
    // SDL clears a new surface's pixels, so whatever the raster lacks stays transparent.
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, surface->format->BitsPerPixel,
                                                  surface->format->format));
    if (!out) return nullptr;
    const size_t row_bytes = size_t(std::min(width, surface->w)) * surface->format->BytesPerPixel;
    for (int y = 0; y < std::min(height, surface->h); ++y)
        std::memcpy(static_cast<char*>(out->pixels) + size_t(y) * out->pitch,
                    static_cast<const char*>(surface->pixels) + size_t(y) * surface->pitch, row_bytes);
    return out;
}

bool is_svg(const std::filesystem::path& path) {
    // Read off the text: the ending of the file name, which must have more before it (".svg" alone
    // is a hidden file's name without an extension).
    const std::string& s = path.native();
    constexpr std::string_view ext = ".svg";
    if (s.size() <= ext.size()) return false;
    const size_t at = s.size() - ext.size();
    if (s[at - 1] == '/') return false;
    for (size_t i = 0; i < ext.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[at + i])) != ext[i]) return false;
    return true;
}

SurfacePtr load_picture(const std::filesystem::path& path, int width, int height) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    if (!is_svg(path)) return SurfacePtr(IMG_Load(path.c_str()));
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, std::max(width, 0), std::max(height, 0)));
    SDL_RWclose(rw);
    // The rasteriser rounds each side up from a float scale, which may give a column or a row more
    // than asked (a picture 300x180 asked at 358x215 comes out 359x215): the raster is the asked
    // size, or it would never match the size it is kept under.
    if (width > 0 && height > 0) return fit_to_size(std::move(s), width, height);
    return s;
}

namespace {

// The value of attribute `name` in an element's text, or nothing.
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string::npos) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t i = at + name.size();
        at = i;
        if (!starts) continue;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i];
        const size_t end = tag.find(quote, i + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in pixels ("44", "44px"); nothing for other units, percentages or junk.
std::optional<double> pixels(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin || !(v > 0) || !std::isfinite(v)) return std::nullopt;
    std::string unit(end);
    unit.erase(std::remove_if(unit.begin(), unit.end(), [](unsigned char c) { return std::isspace(c); }),
               unit.end());
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

}  // namespace

std::optional<SDL_Point> svg_document_size(const std::filesystem::path& path) {
    // The root element is near the start: the first 4 KiB, read in one call.
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return std::nullopt;
    char buffer[4096];
    const size_t got = std::fread(buffer, 1, sizeof buffer, in);
    std::fclose(in);
    const std::string_view head(buffer, got);
    const size_t open = head.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const size_t close = head.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string tag(head.substr(open, close - open));
    std::optional<double> w, h;
    if (auto a = attribute(tag, "width")) {
        w = pixels(*a);
        if (!w) return std::nullopt;  // a unit or percentage: let the rasteriser decide
    }
    if (auto a = attribute(tag, "height")) {
        h = pixels(*a);
        if (!h) return std::nullopt;
    }
    if (!w || !h) {
        // Without both lengths the view box gives the size.
        auto box = attribute(tag, "viewBox");
        if (!box) return std::nullopt;
        std::replace(box->begin(), box->end(), ',', ' ');
        double v[4];
        const char* p = box->c_str();
        for (double& x : v) {
            char* end = nullptr;
            x = std::strtod(p, &end);
            if (end == p) return std::nullopt;
            p = end;
        }
        if (!(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
        if (!w) w = v[2];
        if (!h) h = v[3];
    }
    // A header may claim any size; beyond the largest the game takes, both sides shrink together.
    const double over = std::max(*w, *h) / MAX_DOCUMENT_SIDE;
    if (over > 1) {
        *w = std::max(*w / over, 1.0);
        *h = std::max(*h / over, 1.0);
    }
    return SDL_Point{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
}

namespace {

// The element text with attribute `name` (and its value) taken out.
std::string without_attribute(std::string tag, const std::string& name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string::npos) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t i = at + name.size();
        if (!starts) {
            at = i;
            continue;
        }
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') {
            at = i;
            continue;
        }
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return tag;
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string::npos) return tag;
        tag.erase(at, end + 1 - at);
    }
    return tag;
}

// True when the text has a percentage outside gradient definitions (which are relative to the shape
// they fill, not to the view box): such a drawing changes when its view box is cut.
bool has_view_percentages(const std::string& text) {
    size_t at = 0;
    while ((at = text.find('%', at)) != std::string::npos) {
        const size_t open = text.rfind('<', at);
        const size_t close = text.rfind('>', at);
        if (open == std::string::npos || (close != std::string::npos && close > open))
            return true;  // in text
        const std::string_view element(text.data() + open + 1, std::min<size_t>(16, text.size() - open - 1));
        if (!element.starts_with("linearGradient") && !element.starts_with("radialGradient") &&
            !element.starts_with("stop"))
            return true;
        ++at;
    }
    return false;
}

std::string number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

}  // namespace

SurfacePtr load_picture_rows(const std::filesystem::path& path, int width, int height, int first_row,
                             int rows) {
    if (!is_svg(path) || width <= 0 || height <= 0 || first_row < 0) return nullptr;
    // Every band reads the document afresh (bands are made on different threads); it is small, and
    // read in one call.
    const auto bytes = read_file_capped(path, MAX_SVG_BYTES);
    if (!bytes) return nullptr;
    std::string text(bytes->begin(), bytes->end());
    const size_t open = text.find("<svg");
    if (open == std::string::npos) return nullptr;
    const size_t close = text.find('>', open);
    if (close == std::string::npos) return nullptr;
    const std::string tag = text.substr(open, close - open);
    const auto w_attr = attribute(tag, "width"), h_attr = attribute(tag, "height");
    if (!w_attr || !h_attr) return nullptr;
    const auto doc_w = pixels(*w_attr), doc_h = pixels(*h_attr);
    if (!doc_w || !doc_h) return nullptr;
    double box[4] = {0, 0, *doc_w, *doc_h};
    if (auto b = attribute(tag, "viewBox")) {
        std::replace(b->begin(), b->end(), ',', ' ');
        const char* p = b->c_str();
        for (double& x : box) {
            char* end = nullptr;
            x = std::strtod(p, &end);
            if (end == p) return nullptr;
            p = end;
        }
    }
    if (!(box[2] > 0) || !(box[3] > 0)) return nullptr;
    // Document pixels per view box unit, the same both ways (else the view box is fitted, not cut).
    const double k = *doc_w / box[2];
    if (std::fabs(*doc_h / box[3] - k) > 1e-6 * k) return nullptr;
    if (has_view_percentages(text)) return nullptr;

    // The rasteriser's scale for the whole picture at this size (worked out as it does); the band
    // keeps it, its document being exactly its rows high at that scale.
    const double scale =
        std::min(double(float(width) / float(*doc_w)), double(float(height) / float(*doc_h)));
    const int full_rows = static_cast<int>(std::ceil(float(*doc_h) * float(scale)));
    if (first_row >= full_rows) return nullptr;
    const int band_rows = rows > 0 ? std::min(rows, full_rows - first_row) : full_rows - first_row;
    const double band_doc_h = band_rows / scale;
    const double top = box[1] + first_row / scale / k;
    std::string band_tag = tag;
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"})
        band_tag = without_attribute(band_tag, name);
    band_tag.insert(4, " width=\"" + number(*doc_w) + "\" height=\"" + number(band_doc_h) + "\" viewBox=\"" +
                           number(box[0]) + " " + number(top) + " " + number(box[2]) + " " +
                           number(band_doc_h / k) + "\"");
    text.replace(open, close - open, band_tag);

    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, width, band_rows));
    SDL_RWclose(rw);
    if (!s || s->h <= band_rows) return s;
    // Rounding gave the band a row more than it has: keep its own rows only.
    SurfacePtr cut(
        SDL_CreateRGBSurfaceWithFormat(0, s->w, band_rows, s->format->BitsPerPixel, s->format->format));
    if (!cut) return nullptr;
    for (int r = 0; r < band_rows; ++r)
        std::memcpy(static_cast<char*>(cut->pixels) + size_t(r) * cut->pitch,
                    static_cast<const char*>(s->pixels) + size_t(r) * s->pitch,
                    size_t(s->w) * s->format->BytesPerPixel);
    return cut;
}

SurfacePtr stitch_rows(const std::vector<SurfacePtr>& bands, int rows) {
    if (bands.empty() || rows <= 0) return nullptr;
    for (const SurfacePtr& b : bands)
        if (!b || b->w != bands[0]->w || b->format->format != bands[0]->format->format) return nullptr;
    for (size_t i = 0; i + 1 < bands.size(); ++i)
        if (bands[i]->h < rows) return nullptr;
    const int height = rows * static_cast<int>(bands.size() - 1) + bands.back()->h;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, bands[0]->w, height, bands[0]->format->BitsPerPixel,
                                                  bands[0]->format->format));
    if (!out) return nullptr;
    const size_t row_bytes = size_t(out->w) * out->format->BytesPerPixel;
    int y = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
        SDL_Surface* b = bands[i].get();
        const int n = i + 1 < bands.size() ? rows : b->h;
        for (int r = 0; r < n; ++r, ++y)
            std::memcpy(static_cast<char*>(out->pixels) + size_t(y) * out->pitch,
                        static_cast<const char*>(b->pixels) + size_t(r) * b->pitch, row_bytes);
    }
    return out;
}

SDL_Point picture_size(const std::filesystem::path& path) {
    // An SVG's size is in its header: no need to rasterise the whole picture to learn it.
    // A folder or a missing file reads as no header and is then refused by load_picture.
    if (is_svg(path)) {
        if (auto size = svg_document_size(path)) return *size;
    }
    SurfacePtr s = load_picture(path, 0, 0);
    if (!s) return {0, 0};
    return {s->w, s->h};
}

}  // namespace eng
