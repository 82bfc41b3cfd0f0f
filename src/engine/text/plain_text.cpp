#include "engine/text/plain_text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/text/font.h"

namespace eng {
PlainText::PlainText(std::string name) : Node2D(std::move(name)) {}
PlainText::~PlainText() = default;

void PlainText::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void PlainText::set_font_size(double size) {
    size = std::clamp(size, 1.0, 400.0);
    if (size == font_size_) return;
    font_size_ = size;
    dirty_ = true;
}

void PlainText::refresh(double output_scale) {
    if (!dirty_ && output_scale == rendered_scale_) return;
    dirty_ = false;
    rendered_scale_ = output_scale;
    texture_.reset();
    size_ = {};
    if (text_.empty()) return;
    const int px = std::max(1, static_cast<int>(std::lround(font_size_ * output_scale)));
    // The faces of this node's app (or of text outside an app), closed with that library.
    TTF_Font* font = text::FontLibrary::of(*this).font(text::FontFace::regular, px);
    if (!font) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return;
    texture_ = std::make_unique<PixelTexture>(s);
    size_ = {s->w / output_scale, s->h / output_scale};
    SDL_FreeSurface(s);
    ++renders_;
}

void PlainText::draw(DrawContext& context) {
    const auto* r = dynamic_cast<Renderer*>(&context);
    refresh(r ? r->scale() : 1.0);
    if (!texture_) return;
    Color mod = global_modulate() * color_;
    context.draw_texture(*texture_, Rect2(), Rect2(offset(), size_), global_transform(), mod, flip_h());
}

bool PlainText::set_property(std::string_view name, const PropertyValue& value) {
    if (name == "text") {
        if (const auto* s = std::get_if<std::string>(&value)) return set_text(*s), true;
        return false;
    }
    if (name == "font_size") {
        if (const auto* d = std::get_if<double>(&value)) return set_font_size(*d), true;
        return false;
    }
    if (name == "color") {
        if (const auto* c = std::get_if<Color>(&value)) return set_color(*c), true;
        return false;
    }
    return Node2D::set_property(name, value);
}

PropertyValue PlainText::get_property(std::string_view name) const {
    if (name == "text") return text_;
    if (name == "font_size") return font_size_;
    if (name == "color") return color_;
    return Node2D::get_property(name);
}

void register_plain_text(LayoutRegistry& registry) {
    registry.register_type("PlainText", "Node2D", [] { return std::make_unique<PlainText>(); });
    for (const char* p : {"text", "font_size", "color"}) {
        const std::string name = p;
        registry.register_property("PlainText", name, [name](Node& n, const LayoutValue& v, LayoutContext&) {
            PropertyValue pv;
            if (name == "text") {
                if (!v.is_text()) return false;
                pv = v.as_text();  // a text such as "#1" stays a text
            } else if (!read_property_value(v, pv)) {
                return false;
            }
            return n.set_property(name, pv);
        });
    }
}

}  // namespace eng
