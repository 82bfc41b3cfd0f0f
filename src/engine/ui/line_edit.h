#pragma once
// LineEdit: one line of editable text with a caret, mouse and keyboard selection, the clipboard
// (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+A) and a placeholder. text_changed is raised on every edit by the
// player or by code that changes the text through insert_text_at_caret; set_text raises nothing.
#include <string>

#include "engine/core/control.h"
#include "engine/ui/text_buffer.h"
#include "engine/ui/text_view.h"

namespace eng::ui {

class LineEdit : public Control {
public:
    explicit LineEdit(std::string name = "LineEdit");

    // Replaces the text without raising text_changed; the caret goes to the end.
    void set_text(const std::string& text);
    const std::string& text() const { return buffer_.text(); }
    void set_placeholder(const std::string& text) { placeholder_.set_text(text, false); }
    const std::string& placeholder() const { return placeholder_.text(); }
    void set_editable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }
    void set_font_size(int size);
    // Longest text in characters (0: no limit).
    void set_max_length(int n) { max_length_ = n < 0 ? 0 : n; }
    // Types text at the caret as the player would (replacing the selection), raising text_changed.
    void insert_text_at_caret(const std::string& text);
    TextBuffer& buffer() { return buffer_; }
    const TextBuffer& buffer() const { return buffer_; }

    // Raised with the new text after every edit.
    Signal<const std::string&> text_changed;
    // Raised with the text when Enter is pressed.
    Signal<const std::string&> text_submitted;

    void gui_input(const InputEvent& event) override;
    void draw(DrawContext& context) override;
    // The table of LineEdit: text, placeholder, editable, font_size, max_length, caret.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    // x in local units of a byte offset, and the offset nearest an x.
    double x_of(size_t offset) const;
    size_t offset_at(double x) const;
    void changed();
    bool handle_key(const InputEvent& event);
    int font_px() const;

    TextBuffer buffer_{false};
    TextView view_{this};
    TextView placeholder_{this};
    bool editable_ = true;
    int max_length_ = 0;
    bool selecting_ = false;
    double scroll_x_ = 0;  // local units the text is shifted left to keep the caret in view
    double last_scale_ = 1.0;
};

// Key handling shared by the line and text edits: clipboard and selection keys. Returns true when
// the key was one of them.
bool handle_clipboard_key(TextBuffer& buffer, const InputEvent& event, bool editable, bool& changed);

}  // namespace eng::ui
