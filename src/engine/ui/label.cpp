/*
 * Shows text by handing nearly all the work to one TextView, view_, which the plain and the markup
 * label share. Setters pass their value to that view or keep it in a field; draw then finds where
 * the text starts and has the view paint it at the control's width. The two classes differ in
 * set_text: one stores the string literally, the other has its tags parsed. Each class also offers
 * a property table chained to its parent's, through which settings are read and written by name
 * with the value's type checked first.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/ui/property_util.h"
#include "engine/ui/render_support.h"

namespace eng::ui {

// Ignoring the mouse also keeps labels out of the keyboard's focus chain, which takes only
// controls that accept the mouse.
Label::Label(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::ignore);
    view_.set_font_size(theme::FONT_SIZE);
}

void Label::set_text(const std::string& text) {
    view_.set_text(text, false);
}

// The value is kept twice: align_ answers align(), while the view needs its own flag because it
// places the lines horizontally itself.
void Label::set_align(HAlign a) {
    align_ = a;
    view_.set_center(a == HAlign::center);
}

// There is no draw context here, so the scale comes from pixel_scale instead of the raster_scale
// that draw uses.
Vec2 Label::content_size() {
    return view_.measure(size().x, pixel_scale(*this));
}

void Label::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    Vec2 origin;
    // Only vertical centring needs a measurement; top alignment leaves the origin at 0. The floor
    // keeps the offset whole: a height of 40 with text 25 high gives 7.5, so 7. Text taller than
    // the control gets a negative offset and sticks out at both ends.
    if (valign_ == VAlign::center) {
        const Vec2 content = view_.measure(size().x, raster_scale(context, t));
        origin.y = std::floor((size().y - content.y) / 2.0);
    }
    view_.draw(context, t, origin, size().x, font_color_, global_modulate());
}

// The table is built on the first call and shared by every label after that. A setter that returns
// false has refused the value and left the label as it was.
const PropertyTable& Label::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        using V = const PropertyValue&;
        PropertyTable t("Label", &Control::property_table());
        // A pointer to a virtual method still dispatches virtually, so this one entry parses
        // markup when the object is a RichTextLabel.
        t.add<Label>("text", PropertyType::text, "\"\"", "plain text: tags are shown as written",
                     getter(&Label::text), setter(&Label::set_text));
        t.add<Label>("font_size", PropertyType::integer, "", "pixels", getter(&Label::font_size),
                     setter(&Label::set_font_size));
        t.add<Label>("font_color", PropertyType::color, "", "", getter(&Label::font_color),
                     setter(&Label::set_font_color));
        t.add<Label>(
            "align", PropertyType::choice, "\"left\"", "`left` or `center`",
            [](const Label& l) -> PropertyValue {
                return std::string(l.align() == HAlign::center ? "center" : "left");
            },
            [](Label& l, V v) {
                auto s = as_text(v);
                if (!s || (*s != "left" && *s != "center")) return false;
                l.set_align(*s == "center" ? HAlign::center : HAlign::left);
                return true;
            });
        t.add<Label>("valign", PropertyType::choice, "\"top\"", "`top` or `center`", nullptr,
                     [](Label& l, V v) {
                         auto s = as_text(v);
                         if (!s || (*s != "top" && *s != "center")) return false;
                         l.set_valign(*s == "center" ? VAlign::center : VAlign::top);
                         return true;
                     });
        t.add<Label>("autowrap", PropertyType::boolean, "false", "wraps words at the label's width", nullptr,
                     setter(&Label::set_autowrap));
        t.add<Label>("font", PropertyType::choice, "\"regular\"",
                     "`regular`, `bold`, `italic`, `bold_italic` or `mono`", nullptr, [](Label& l, V v) {
                         auto f = as_text(v);
                         if (!f) return false;
                         // set_mono returns nothing, so the comma operator runs it and then yields
                         // true as the setter's result.
                         if (*f == "mono") return l.set_mono(true), true;
                         if (*f != "regular" && *f != "bold" && *f != "italic" && *f != "bold_italic")
                             return false;
                         // Both flags are set at once, so "bold" after "italic" gives bold alone,
                         // and "bold_italic" passes both tests.
                         l.view_.set_base_style(*f == "bold" || *f == "bold_italic",
                                                *f == "italic" || *f == "bold_italic");
                         return true;
                     });
        t.add<Label>("mono", PropertyType::boolean, "false", "the monospaced face", nullptr,
                     setter(&Label::set_mono));
        return t;
    }();
    return table;
}

// Wrapping is on from the start; a caller who wants unbroken lines must turn it off after
// construction.
RichTextLabel::RichTextLabel(std::string name) : Label(std::move(name)) {
    set_autowrap(true);
}

void RichTextLabel::set_text(const std::string& text) {
    view_.set_text(text, true);
}

const PropertyTable& RichTextLabel::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        using V = const PropertyValue&;
        PropertyTable t("RichTextLabel", &Label::property_table());
        // The value is read as a real number so that a tween can pass through fractions. Rounding
        // down shows a character only once its count is fully reached: 4.9 shows 4. Anything below
        // zero becomes negative and so shows the whole text, even -0.5.
        t.add<RichTextLabel>("visible_characters", PropertyType::integer, "-1",
                             "reveals a prefix of the text (tweenable; -1 = all)",
                             getter(&RichTextLabel::visible_characters), [](RichTextLabel& l, V v) {
                                 auto d = as_real(v);
                                 if (!d) return false;
                                 l.set_visible_characters(int(std::floor(*d)));
                                 return true;
                             });
        // With no backing set, the getter gives an empty value instead of a colour. The setter
        // accepts colours only, so going back to none is done in code with set_color_backing.
        t.add<RichTextLabel>(
            "color_backing", PropertyType::color, "", "runs in a colour of their own sit on a chip of it",
            [](const RichTextLabel& l) -> PropertyValue {
                if (l.color_backing()) return *l.color_backing();
                return {};
            },
            [](RichTextLabel& l, V v) {
                auto c = as_color(v);
                if (!c) return false;
                l.set_color_backing(*c);
                return true;
            });
        t.add<RichTextLabel>("char_count", PropertyType::integer, "",
                             "characters without the tags (read only)",
                             getter(&RichTextLabel::get_total_character_count), nullptr);
        t.add<RichTextLabel>("parsed_text", PropertyType::text, "", "the text without its tags (read only)",
                             getter(&RichTextLabel::get_parsed_text), nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng::ui
