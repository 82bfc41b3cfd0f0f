/*
 * Draws a line of text from a cached texture that is rebuilt only when needed. The setters mark
 * the cache stale, and drawing first calls the refresh step with the renderer's scale, which
 * rasterises at the on-screen pixel size and stores the size back in canvas units. Colour is left
 * out of the cache and applied as a tint on each draw.
 */
#include "engine/text/plain_text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/layout.h"
#include "engine/core/property.h"
#include "engine/data/value.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/text/font.h"

namespace eng {
PlainText::PlainText(std::string name) : Node2D(std::move(name)) {}
// Defined here because the header only forward-declares PixelTexture, and destroying the
// unique_ptr needs the complete type.
PlainText::~PlainText() = default;

void PlainText::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void PlainText::set_font_size(double size) {
    // Clamped before the comparison, so asking for 1000 when the size is already 400 causes no new
    // render.
    size = std::clamp(size, 1.0, 400.0);
    if (size == font_size_) return;
    font_size_ = size;
    dirty_ = true;
}

void PlainText::refresh(double output_scale) {
    if (!dirty_ && output_scale == rendered_scale_) return;
    // Cleared before the early returns below, so empty text or a failed render is not tried again
    // until the text, size or scale changes.
    dirty_ = false;
    rendered_scale_ = output_scale;
    // Dropping the old texture first means those returns leave nothing to draw instead of stale
    // text.
    texture_.reset();
    size_ = {};
    if (text_.empty()) return;
    // Size 20 at scale 1.5 renders at 30 pixels; very small scales still give at least 1.
    const int px = std::max(1, static_cast<int>(std::lround(font_size_ * output_scale)));
    // The faces of this node's app (or of text outside an app), closed with that library.
    TTF_Font* font = text::FontLibrary::of(*this).font(text::FontFace::regular, px);
    if (!font) return;
    // Rendered white so that multiplying by the colour in draw gives exactly that colour, without
    // a new render.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return;
    texture_ = std::make_unique<PixelTexture>(s);
    // Read before the surface is freed. A width of 45 pixels at scale 1.5 is 30 canvas units.
    size_ = {s->w / output_scale, s->h / output_scale};
    SDL_FreeSurface(s);
    ++renders_;
}

void PlainText::draw(DrawContext& context) {
    const auto* r = dynamic_cast<Renderer*>(&context);
    // A context that is not a Renderer has no scale to ask for, so the text is rendered at 1.
    refresh(r ? r->scale() : 1.0);
    if (!texture_) return;
    Color mod = global_modulate() * color_;
    context.draw_texture(*texture_, Rect2(), Rect2(offset(), size_), global_transform(), mod, flip_h());
}

const PropertyTable& PlainText::property_table() {
    static const PropertyTable table = [] {
        using V = const PropertyValue&;
        PropertyTable t("PlainText", &Node2D::property_table());
        // A text such as "#1" stays a text: the layout's value is never read as a colour here.
        t.add<PlainText>(
            "text", PropertyType::text, "\"\"", "one line, rendered once",
            [](const PlainText& p) -> PropertyValue { return p.text(); },
            [](PlainText& p, V v) {
                const auto* s = std::get_if<std::string>(&v);
                // A value of another type returns false and changes nothing; the comma expression
                // turns the void setter call into true.
                return s && (p.set_text(*s), true);
            });
        t.add<PlainText>(
            "font_size", PropertyType::number, "20", "pixels",
            [](const PlainText& p) -> PropertyValue { return p.font_size(); },
            [](PlainText& p, V v) {
                const auto* d = std::get_if<double>(&v);
                return d && (p.set_font_size(*d), true);
            });
        t.add<PlainText>(
             "color", PropertyType::color, "\"#ffffff\"", "",
             [](const PlainText& p) -> PropertyValue { return p.color(); },
             [](PlainText& p, V v) {
                 const auto* c = std::get_if<Color>(&v);
                 return c && (p.set_color(*c), true);
             })
            .read_layout = [](Node& n, const Value& v, LayoutContext&) {
            // Read into a local, so a value that is not a colour leaves the node's own colour
            // alone.
            Color c;
            if (!read_color(v, c)) return false;
            static_cast<PlainText&>(n).set_color(c);
            return true;
        };
        return t;
    }();
    return table;
}

void register_plain_text(LayoutRegistry& registry) {
    registry.register_type("PlainText", "Node2D", [] { return std::make_unique<PlainText>(); });
}

}  // namespace eng
