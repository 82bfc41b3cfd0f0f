#pragma once
// The editing model behind LineEdit and TextEdit: UTF-8 text, a caret and a selection, moves by
// character, word, line and page, typing, deletion and clipboard operations. Offsets are byte offsets
// that always sit on a character boundary.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace eng::ui {

class TextBuffer {
public:
    // A single-line buffer turns line breaks it is given into spaces.
    explicit TextBuffer(bool multiline = false) : multiline_(multiline) {}

    // Replaces the text; the caret goes to the end and the selection is dropped.
    void set_text(std::string_view text);
    const std::string& text() const { return text_; }
    bool multiline() const { return multiline_; }

    // Caret position (byte offset).
    size_t caret() const { return caret_; }
    // Moves the caret to `offset` (snapped back to a character boundary); with `select` the selection
    // stretches from where it was anchored.
    void set_caret(size_t offset, bool select = false);
    // The selected byte range [first, second); empty when nothing is selected.
    std::pair<size_t, size_t> selection() const;
    bool has_selection() const { return anchor_ != caret_; }
    std::string selected_text() const;
    void select_all();
    void deselect() { anchor_ = caret_; }

    // Types text at the caret, replacing the selection. Returns whether the text changed.
    bool insert(std::string_view text);
    // Deletes the selection, else the character before (backspace) or after (del) the caret.
    bool backspace(bool word = false);
    bool del(bool word = false);

    void move_left(bool select = false, bool word = false);
    void move_right(bool select = false, bool word = false);
    // Start and end of the caret's line.
    void move_home(bool select = false);
    void move_end(bool select = false);
    // Up or down `lines` lines, keeping the column (in characters) where it can.
    void move_lines(int lines, bool select = false);

    // Lines: index of the line holding an offset, and the byte range of a line (without its break).
    size_t line_count() const;
    size_t line_of(size_t offset) const;
    std::pair<size_t, size_t> line_range(size_t line) const;
    // Caret line and column (column in characters).
    size_t caret_line() const { return line_of(caret_); }
    size_t caret_column() const;

private:
    size_t prev_char(size_t at) const;
    size_t next_char(size_t at) const;
    size_t prev_word(size_t at) const;
    size_t next_word(size_t at) const;
    std::string clean(std::string_view text) const;
    void erase_selection();

    bool multiline_;
    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    int goal_column_ = -1;  // column kept while moving up and down
};

// The system clipboard, with an in-process fallback where the system has none (headless).
void set_clipboard_text(const std::string& text);
std::string clipboard_text();

}  // namespace eng::ui
