#pragma once
// Lays parsed markup out in lines: word wrap to a width, left or centred lines, runs of one style
// per line. Each run is shaped and rasterised once, on first draw, and kept; showing a prefix of the
// text (the typing effect) clips the run that holds the last shown character at the measured width of
// its shown part, so typing re-renders nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace eng::text {

// One run: text of one style on one line, shaped as a whole.
struct LayoutRun {
    std::string text;
    FontFace face = FontFace::regular;
    std::optional<Rgba> color;
    int x = 0;           // left edge in pixels, from the layout's left
    int y = 0;           // top of its line
    int width = 0;       // measured width of the whole run
    int first_char = 0;  // index of its first character among the countable characters
    int char_count = 0;  // countable characters in it (spaces dropped at a wrap are not in any run)
    SurfacePtr surface;  // the rasterised run, made on first use
    bool rendered = false;
    // Width of the first n characters, measured once per n (typing asks for one n after another).
    int clip_count = -1;
    int clip_width = 0;
};

// One laid-out line.
struct LayoutLine {
    int y = 0;
    int height = 0;
    int width = 0;
    bool centered = false;
    int first_run = 0;
    int run_count = 0;
};

// Options of a layout, all in pixels of the raster (on-screen) size.
struct LayoutOptions {
    int font_size = 16;
    int wrap_width = 0;   // 0 or less: no wrap
    bool center = false;  // centre every line (a [center] tag centres its own lines too)
    bool mono = false;    // use the monospaced faces
};

class RichLayout {
public:
    // Lays out markup with fonts from `fonts` (kept by pointer; must outlive the layout).
    RichLayout(const Markup& markup, FontLibrary& fonts, const LayoutOptions& options);

    const std::vector<LayoutLine>& lines() const { return lines_; }
    std::vector<LayoutRun>& runs() { return runs_; }
    const std::vector<LayoutRun>& runs() const { return runs_; }
    // Total height of all lines.
    int height() const { return height_; }
    // Widest line.
    int width() const { return width_; }
    // Width of the box lines were centred in (the wrap width, or the widest line without wrap).
    int box_width() const { return box_width_; }

    // Makes sure the run is rasterised (once) and returns its surface (null without a font).
    SDL_Surface* surface_of(LayoutRun& run);
    // How many pixels of a run show when `visible` countable characters of the whole text show
    // (negative: all): 0 for a run wholly after, its width for a run wholly before, the measured
    // width of the shown part for the run in between.
    int visible_width(LayoutRun& run, int visible);

private:
    void add_piece(const std::string& text, const TextStyle& style, int first_char, int chars, bool space);
    void break_line();
    void close_line();

    FontLibrary* fonts_;
    LayoutOptions options_;
    std::vector<LayoutLine> lines_;
    std::vector<LayoutRun> runs_;
    int height_ = 0;
    int width_ = 0;
    int box_width_ = 0;

    // The line being filled.
    struct Piece {
        std::string text;
        TextStyle style;
        int first_char;
        int chars;
        bool space;
        int width;
    };
    std::vector<Piece> line_;
    int line_width_ = 0;
    std::optional<bool> line_center_;
    bool wrapped_ = false;  // the open line began at a wrap
};

}  // namespace eng::text
