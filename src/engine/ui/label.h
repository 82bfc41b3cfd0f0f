#pragma once
// Label (plain text) and RichTextLabel (the game's markup, with a visible-character count for typing).
#include <string>

#include "engine/core/control.h"
#include "engine/ui/text_view.h"
#include "engine/ui/theme.h"

namespace eng::ui {

enum class HAlign { left, center };
enum class VAlign { top, center };

class Label : public Control {
public:
    explicit Label(std::string name = "Label");

    // The text, shown as written.
    virtual void set_text(const std::string& text);
    const std::string& text() const { return view_.text(); }
    void set_font_size(int size) { view_.set_font_size(size); }
    int font_size() const { return view_.font_size(); }
    // Font colour (multiplied by modulate).
    void set_font_color(const Color& c) { font_color_ = c; }
    const Color& font_color() const { return font_color_; }
    void set_align(HAlign a);
    HAlign align() const { return align_; }
    void set_valign(VAlign a) { valign_ = a; }
    void set_autowrap(bool wrap) { view_.set_wrap(wrap); }
    void set_mono(bool mono) { view_.set_mono(mono); }
    // Size the text takes at the control's width.
    Vec2 content_size();

    void draw(DrawContext& context) override;
    // The table of Label: text, font_size, font_color, align, valign, autowrap, font, mono.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

protected:
    TextView view_{this};

private:
    Color font_color_ = theme::TEXT;
    HAlign align_ = HAlign::left;
    VAlign valign_ = VAlign::top;
};

class RichTextLabel : public Label {
public:
    explicit RichTextLabel(std::string name = "RichTextLabel");

    // The text as markup: [color=…], [center], [b], [i], [p], line breaks.
    void set_text(const std::string& text) override;
    // Shows only the first n countable characters (negative: all); tags and breaks never count.
    void set_visible_characters(int n) { view_.set_visible_characters(n); }
    int visible_characters() const { return view_.visible_characters(); }
    // Countable characters of the text: what typing runs through.
    int get_total_character_count() const { return view_.char_count(); }
    // The text without its tags.
    const std::string& get_parsed_text() const { return view_.plain(); }
    // Runs in a colour of their own are drawn on a chip of this colour (none: plainly).
    void set_color_backing(std::optional<Color> backing) { view_.set_color_backing(backing); }
    const std::optional<Color>& color_backing() const { return view_.color_backing(); }

    // The table of RichTextLabel: visible_characters, color_backing, char_count, parsed_text.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }
};

}  // namespace eng::ui
