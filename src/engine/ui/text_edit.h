#pragma once
// TextEdit: many lines of editable monospaced text (the save editor edits a whole save as JSON in
// it): caret, mouse and keyboard selection, clipboard, Tab as spaces, and vertical scrolling by wheel,
// by keeping the caret in view and by dragging the bar. Only the lines in view are drawn, and a line
// is rasterised again only when it changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/control.h"
#include "engine/ui/text_buffer.h"
#include "engine/ui/text_view.h"

namespace eng::ui {

class TextEdit : public Control {
public:
    explicit TextEdit(std::string name = "TextEdit");

    // Replaces the text without raising text_changed; the caret goes to the start, the view to the top.
    void set_text(const std::string& text);
    const std::string& text() const { return buffer_.text(); }
    void set_editable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }
    void set_font_size(int size);
    // Types text at the caret as the player would, raising text_changed.
    void insert_text_at_caret(const std::string& text);
    TextBuffer& buffer() { return buffer_; }

    // Height of one line and lines that fit in view.
    double line_height() const;
    int visible_line_count() const;
    // First line in view (pixels scrolled / line height); set_scroll clamps.
    double scroll() const { return scroll_; }
    void set_scroll(double pixels);
    double max_scroll() const;

    // Raised after every edit by the player.
    Signal<> text_changed;

    void gui_input(const InputEvent& event) override;
    void draw(DrawContext& context) override;
    // The table of TextEdit: text, editable, font_size, scroll, line_count, caret_line.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    static constexpr double BAR = 10.0;
    void changed();
    void sync_lines();
    void follow_caret();
    bool handle_key(const InputEvent& event);
    size_t offset_at(Vec2 local) const;
    double x_in_line(size_t line, size_t offset) const;
    int font_px() const;

    TextBuffer buffer_{true};
    std::vector<std::unique_ptr<TextView>> lines_;
    int font_size_ = 15;
    bool editable_ = true;
    bool selecting_ = false;
    bool dragging_bar_ = false;
    double bar_grab_ = 0;
    double scroll_ = 0;
    double last_scale_ = 1.0;
};

}  // namespace eng::ui
