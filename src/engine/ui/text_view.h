#pragma once
// A piece of text as controls draw it: plain or rich markup, laid out at the pixel size it takes on
// screen, each run turned into a texture once, and a visible-character count that clips runs instead
// of re-rendering them. Layout is redone only when the text, size, width or screen scale changes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/draw_context.h"
#include "engine/core/node.h"
#include "engine/render/textures.h"
#include "engine/text/rich_layout.h"

namespace eng::ui {

class TextView {
public:
    // A text drawn by `owner`, whose tree gives the fonts (without an owner, or off any tree with
    // fonts, it has none and measures as nothing).
    explicit TextView(const Node* owner = nullptr) : owner_(owner) {}
    // A text drawn outside any tree (a benchmark, a test of the view alone) with fonts of its own.
    explicit TextView(text::FontLibrary& fonts) : owner_(nullptr), fonts_(&fonts) {}

    // The text; with `rich` it is read as markup, else shown exactly as written.
    void set_text(const std::string& text, bool rich);
    const std::string& text() const { return text_; }
    // Font size in canvas units.
    void set_font_size(int size);
    int font_size() const { return font_size_; }
    // Wrap at the box width (else one line per break).
    void set_wrap(bool wrap);
    // Centre every line in the box.
    void set_center(bool center);
    // Monospaced faces (code, the save editor).
    void set_mono(bool mono);
    // Bold and/or italic for the whole text (markup may add more).
    void set_base_style(bool bold, bool italic);
    // Countable characters (no tags, no line breaks).
    int char_count() const { return markup_.char_count; }
    // The text without tags.
    const std::string& plain() const { return markup_.plain; }
    // Draws every run that carries its own colour on a chip of this colour (none: no chips), so a
    // dark hue stays legible on a dark panel.
    void set_color_backing(std::optional<Color> backing) { backing_ = backing; }
    const std::optional<Color>& color_backing() const { return backing_; }
    // How many characters show (negative: all).
    void set_visible_characters(int n) { visible_ = n; }
    int visible_characters() const { return visible_; }

    // Size of the laid-out text in local units for a box `width` wide at `scale` window pixels per unit.
    Vec2 measure(double width, double scale);
    // Draws the text with its top-left at `origin` in a box `width` wide.
    void draw(DrawContext& context, const Transform2D& transform, Vec2 origin, double width,
              const Color& color, const Color& modulate);
    // The layout at the last measured size (for carets and hit tests), laid out if needed.
    text::RichLayout& layout(double width, double scale);
    // The raster scale of the current layout.
    double layout_scale() const { return layout_scale_; }

private:
    void invalidate();
    void parse();

    std::string text_;
    bool rich_ = false;
    text::Markup markup_;
    int font_size_ = 16;
    bool wrap_ = false;
    bool center_ = false;
    bool mono_ = false;
    bool base_bold_ = false;
    bool base_italic_ = false;
    int visible_ = -1;
    std::optional<Color> backing_;

    // How much larger than shown a raster may be while the scale moves, and how many calls at one
    // scale (a measure and a draw per frame) count as holding still.
    static constexpr double RASTER_HEADROOM = 1.19;
    static constexpr int STEADY_CALLS = 3;
    // A chip reaches this share of the font size beyond its letters on either side.
    static constexpr double CHIP_PAD = 0.15;

    const Node* owner_;
    text::FontLibrary* fonts_ = nullptr;  // given fonts, in place of the owner's
    std::unique_ptr<text::RichLayout> layout_;
    const text::FontLibrary* layout_fonts_ = nullptr;  // the library layout_ was made with
    double layout_width_ = -1;
    double layout_scale_ = 0;
    double seen_scale_ = 0;
    int steady_calls_ = 0;
    std::vector<std::unique_ptr<PixelTexture>> textures_;  // one per run, made at first draw
};

// Converts a markup colour to a drawing colour.
Color to_color(const text::Rgba& c);

}  // namespace eng::ui
