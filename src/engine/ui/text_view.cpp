#include "engine/ui/text_view.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/textures.h"
#include "engine/ui/render_support.h"

namespace eng::ui {

Color to_color(const text::Rgba& c) {
    return Color(c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void TextView::invalidate() {
    layout_.reset();
    textures_.clear();
}

void TextView::set_text(const std::string& text, bool rich) {
    if (text == text_ && rich == rich_) return;
    text_ = text;
    rich_ = rich;
    parse();
}

void TextView::set_base_style(bool bold, bool italic) {
    if (bold == base_bold_ && italic == base_italic_) return;
    base_bold_ = bold;
    base_italic_ = italic;
    parse();
}

void TextView::parse() {
    const std::string& text = text_;
    if (rich_) {
        markup_ = text::parse_markup(text);
    } else {
        // Plain text: only line breaks mean anything.
        markup_ = text::Markup{};
        size_t start = 0;
        while (start <= text.size()) {
            const size_t nl = text.find('\n', start);
            const std::string part =
                text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!part.empty()) markup_.spans.push_back(text::Span{part, {}});
            if (nl == std::string::npos) break;
            markup_.spans.push_back(text::Span{"\n", {}});
            start = nl + 1;
        }
        for (const auto& s : markup_.spans) {
            markup_.plain += s.text;
            if (!text::is_break(s)) markup_.char_count += text::utf8_length(s.text);
        }
    }
    for (auto& s : markup_.spans) {
        s.style.bold |= base_bold_;
        s.style.italic |= base_italic_;
    }
    invalidate();
}

void TextView::set_font_size(int size) {
    if (size == font_size_ || size <= 0) return;
    font_size_ = size;
    invalidate();
}

void TextView::set_wrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    invalidate();
}

void TextView::set_center(bool center) {
    if (center == center_) return;
    center_ = center;
    invalidate();
}

void TextView::set_mono(bool mono) {
    if (mono == mono_) return;
    mono_ = mono;
    invalidate();
}

text::RichLayout& TextView::layout(double width, double scale) {
    if (!(scale > 0)) scale = 1.0;
    // Without wrapping and centring the width does not matter to the layout.
    const double key_width = wrap_ || center_ ? width : 0;
    // A text that moves into an app's tree takes up that app's fonts.
    text::FontLibrary& fonts = fonts_   ? *fonts_
                               : owner_ ? text::FontLibrary::of(*owner_)
                                        : text::FontLibrary::none();
    if (layout_ && layout_fonts_ != &fonts) layout_.reset();
    const bool same_width = layout_ && std::fabs(key_width - layout_width_) <= 0.01;
    // A scale that changes from frame to frame (a zooming camera) would rasterise the text anew every
    // frame. While it moves, a raster up to RASTER_HEADROOM larger than shown is drawn scaled down; a
    // growing scale gets a new raster with that headroom above it, a shrinking one a raster at its
    // size (which then covers it on the way down). Once the scale holds still the text is made again
    // at its exact size, so text at rest is always sharp.
    const bool moving = std::fabs(scale - seen_scale_) > 1e-6;
    steady_calls_ = moving ? 0 : steady_calls_ + 1;
    seen_scale_ = scale;
    double raster = scale;
    if (same_width && std::fabs(scale - layout_scale_) > 1e-6) {
        const bool covered = scale < layout_scale_ && scale * RASTER_HEADROOM >= layout_scale_;
        if (covered && steady_calls_ < STEADY_CALLS) return *layout_;
        if (steady_calls_ < STEADY_CALLS && scale > layout_scale_) raster = scale * RASTER_HEADROOM;
    }
    if (!same_width || std::fabs(raster - layout_scale_) > 1e-6) {
        scale = raster;
        text::LayoutOptions o;
        o.font_size = std::max(1, int(std::lround(font_size_ * scale)));
        o.wrap_width = wrap_ ? std::max(1, int(std::floor(width * scale))) : 0;
        o.center = center_;
        o.mono = mono_;
        layout_ = std::make_unique<text::RichLayout>(markup_, fonts, o);
        layout_fonts_ = &fonts;
        layout_width_ = key_width;
        layout_scale_ = scale;
        textures_.clear();
    }
    return *layout_;
}

Vec2 TextView::measure(double width, double scale) {
    text::RichLayout& l = layout(width, scale);
    return Vec2(l.width() / layout_scale_, l.height() / layout_scale_);
}

void TextView::draw(DrawContext& context, const Transform2D& transform, Vec2 origin, double width,
                    const Color& color, const Color& modulate) {
    if (visible_ == 0) return;
    text::RichLayout& l = layout(width, raster_scale(context, transform));
    auto& runs = l.runs();
    if (textures_.size() != runs.size()) textures_.resize(runs.size());
    const double inv = 1.0 / layout_scale_;
    // Lines centred without wrapping centre in the box width given here.
    double shift_all = 0;
    if (center_ && !wrap_) shift_all = (width * layout_scale_ - l.box_width()) / 2.0;
    // Where each shown run goes; chips are laid first, so that no chip covers a neighbour's letters.
    auto place = [&](size_t i, Rect2& source, Rect2& dest) {
        text::LayoutRun& run = runs[i];
        const int shown = l.visible_width(run, visible_);
        if (shown <= 0) return false;
        if (!textures_[i]) {
            SDL_Surface* s = l.surface_of(run);
            if (!s) return false;
            textures_[i] = std::make_unique<PixelTexture>(s);
            run.surface.reset();  // the texture holds the pixels now
        }
        const Texture& tex = *textures_[i];
        const double w = std::min<double>(shown, tex.width());
        source = Rect2(0, 0, w, tex.height());
        dest =
            Rect2(origin.x + (run.x + shift_all) * inv, origin.y + run.y * inv, w * inv, tex.height() * inv);
        return true;
    };
    Rect2 source, dest;
    if (backing_) {
        // As tall as the line and a little wider than the letters, so the chip frames the words;
        // but never under a neighbour's letter that touches the run (a comma after a name).
        const double pad = std::max(1.0, font_size_ * CHIP_PAD);
        for (size_t i = 0; i < runs.size(); ++i) {
            if (!runs[i].color || !place(i, source, dest)) continue;
            const bool prev_touches = i > 0 && runs[i - 1].y == runs[i].y && !runs[i - 1].text.empty() &&
                                      runs[i - 1].text.back() != ' ';
            const bool next_touches = i + 1 < runs.size() && runs[i + 1].y == runs[i].y &&
                                      !runs[i + 1].text.empty() && runs[i + 1].text.front() != ' ';
            const double left = prev_touches ? 0 : pad, right = next_touches ? 0 : pad;
            context.draw_rect(
                Rect2(dest.position.x - left, dest.position.y, dest.size.x + left + right, dest.size.y),
                transform, *backing_ * modulate);
        }
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!place(i, source, dest)) continue;
        const Color tint = runs[i].color ? to_color(*runs[i].color) : color;
        context.draw_texture(*textures_[i], source, dest, transform, tint * modulate);
    }
}

}  // namespace eng::ui
