#include "engine/ui/label.h"

#include <cmath>

#include "engine/ui/property_util.h"
#include "engine/ui/render_support.h"

namespace eng::ui {

Label::Label(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::ignore);
    view_.set_font_size(theme::FONT_SIZE);
}

void Label::set_text(const std::string& text) {
    view_.set_text(text, false);
}

void Label::set_align(HAlign a) {
    align_ = a;
    view_.set_center(a == HAlign::center);
}

Vec2 Label::content_size() {
    return view_.measure(size().x, pixel_scale(*this));
}

void Label::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    Vec2 origin;
    if (valign_ == VAlign::center) {
        const Vec2 content = view_.measure(size().x, raster_scale(context, t));
        origin.y = std::floor((size().y - content.y) / 2.0);
    }
    view_.draw(context, t, origin, size().x, font_color_, global_modulate());
}

bool Label::set_property(std::string_view name, const PropertyValue& value) {
    if (name == "text") {
        if (auto s = prop::as_text(value)) return set_text(*s), true;
        return false;
    }
    if (name == "font_size") {
        if (auto d = prop::as_real(value)) return set_font_size(int(std::lround(*d))), true;
        return false;
    }
    if (name == "font_color") {
        if (auto c = prop::as_color(value)) return set_font_color(*c), true;
        return false;
    }
    if (name == "align") {
        auto s = prop::as_text(value);
        if (!s || (*s != "left" && *s != "center")) return false;
        set_align(*s == "center" ? HAlign::center : HAlign::left);
        return true;
    }
    if (name == "valign") {
        auto s = prop::as_text(value);
        if (!s || (*s != "top" && *s != "center")) return false;
        set_valign(*s == "center" ? VAlign::center : VAlign::top);
        return true;
    }
    if (name == "autowrap") {
        if (auto b = prop::as_bool(value)) return set_autowrap(*b), true;
        return false;
    }
    if (name == "font") {
        // A face name: regular, bold, italic, bold_italic or mono.
        auto f = prop::as_text(value);
        if (!f) return false;
        if (*f == "mono") return set_mono(true), true;
        if (*f != "regular" && *f != "bold" && *f != "italic" && *f != "bold_italic") return false;
        view_.set_base_style(*f == "bold" || *f == "bold_italic", *f == "italic" || *f == "bold_italic");
        return true;
    }
    if (name == "mono") {
        if (auto b = prop::as_bool(value)) return set_mono(*b), true;
        return false;
    }
    return Control::set_property(name, value);
}

PropertyValue Label::get_property(std::string_view name) const {
    if (name == "text") return text();
    if (name == "font_size") return double(font_size());
    if (name == "font_color") return font_color_;
    if (name == "align") return std::string(align_ == HAlign::center ? "center" : "left");
    return Control::get_property(name);
}

RichTextLabel::RichTextLabel(std::string name) : Label(std::move(name)) {
    set_autowrap(true);
}

void RichTextLabel::set_text(const std::string& text) {
    view_.set_text(text, true);
}

bool RichTextLabel::set_property(std::string_view name, const PropertyValue& value) {
    if (name == "visible_characters") {
        if (auto d = prop::as_real(value)) return set_visible_characters(int(std::floor(*d))), true;
        return false;
    }
    if (name == "color_backing") {
        if (auto c = prop::as_color(value)) return set_color_backing(*c), true;
        return false;
    }
    return Label::set_property(name, value);
}

PropertyValue RichTextLabel::get_property(std::string_view name) const {
    if (name == "visible_characters") return double(visible_characters());
    if (name == "color_backing" && color_backing()) return *color_backing();
    if (name == "char_count") return double(get_total_character_count());
    if (name == "parsed_text") return get_parsed_text();
    return Label::get_property(name);
}

}  // namespace eng::ui
