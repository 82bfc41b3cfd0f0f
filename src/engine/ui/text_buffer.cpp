/*
 * Edits a UTF-8 string through two byte offsets, the caret and the anchor; the text between them
 * is the selection, and equal offsets mean there is none. Incoming text passes through one filter,
 * and the move methods work out a target offset that set_caret clamps, snaps and stores. Lines are
 * not indexed: their numbers and ranges come from scanning for '\n' on each call. The clipboard
 * functions stand apart from the class and share one fallback string.
 */
#include "engine/ui/text_buffer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace eng::ui {

namespace {

// Trailing bytes of a UTF-8 character have the top bits 10: in C3 A9, A9 & C0 gives 80, while C3 &
// C0 gives C0.
bool is_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
// Bytes from 0x80 up count as word characters, so an accented letter does not split a word. The
// cast is needed because isalnum is undefined for negative values.
bool is_word_char(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalnum(u) || c == '_';
}

std::string fallback_clipboard;

}  // namespace

void set_clipboard_text(const std::string& text) {
    fallback_clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string clipboard_text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        // Copied before SDL_free, since the caller owns the buffer SDL returns.
        std::string out = t ? t : "";
        SDL_free(t);
        if (!out.empty()) return out;
    }
    return fallback_clipboard;
}

std::string TextBuffer::clean(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Dropping '\r' turns CRLF into one break: "a\r\nb" becomes "a\nb", or "a b" in a
        // single-line buffer.
        if (c == '\r') continue;
        if (c == '\n' && !multiline_) c = ' ';
        if (c == '\t' && !multiline_) c = ' ';
        // Where char is signed, UTF-8 bytes would compare as negative without the cast and be
        // dropped too.
        if (c != '\n' && c != '\t' && static_cast<unsigned char>(c) < 0x20) continue;  // other controls
        out += c;
    }
    return out;
}

void TextBuffer::set_text(std::string_view text) {
    text_ = clean(text);
    caret_ = anchor_ = text_.size();
    goal_column_ = -1;
}

void TextBuffer::set_caret(size_t offset, bool select) {
    offset = std::min(offset, text_.size());
    while (offset > 0 && offset < text_.size() && is_continuation(text_[offset])) --offset;
    caret_ = offset;
    if (!select) anchor_ = caret_;
    goal_column_ = -1;
}

std::pair<size_t, size_t> TextBuffer::selection() const {
    return {std::min(anchor_, caret_), std::max(anchor_, caret_)};
}

std::string TextBuffer::selected_text() const {
    const auto [a, b] = selection();
    return text_.substr(a, b - a);
}

void TextBuffer::select_all() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextBuffer::erase_selection() {
    const auto [a, b] = selection();
    text_.erase(a, b - a);
    caret_ = anchor_ = a;
}

bool TextBuffer::insert(std::string_view text) {
    const std::string add = clean(text);
    // Input that cleans down to nothing still deletes a selection, which counts as a change.
    if (add.empty() && !has_selection()) return false;
    // Must come first: it leaves the caret at the gap where the new text goes.
    erase_selection();
    text_.insert(caret_, add);
    caret_ += add.size();
    anchor_ = caret_;
    goal_column_ = -1;
    return true;
}

bool TextBuffer::backspace(bool word) {
    if (has_selection()) {
        erase_selection();
        return true;
    }
    if (caret_ == 0) return false;
    const size_t from = word ? prev_word(caret_) : prev_char(caret_);
    text_.erase(from, caret_ - from);
    caret_ = anchor_ = from;
    goal_column_ = -1;
    return true;
}

bool TextBuffer::del(bool word) {
    if (has_selection()) {
        erase_selection();
        return true;
    }
    if (caret_ >= text_.size()) return false;
    const size_t to = word ? next_word(caret_) : next_char(caret_);
    text_.erase(caret_, to - caret_);
    goal_column_ = -1;
    return true;
}

size_t TextBuffer::prev_char(size_t at) const {
    if (at == 0) return 0;
    --at;
    while (at > 0 && is_continuation(text_[at])) --at;
    return at;
}

size_t TextBuffer::next_char(size_t at) const {
    if (at >= text_.size()) return text_.size();
    ++at;
    while (at < text_.size() && is_continuation(text_[at])) ++at;
    return at;
}

// Skips separators, then the word before them: in "foo, bar", offset 5 goes back over the space
// and comma to 3, then to 0.
size_t TextBuffer::prev_word(size_t at) const {
    while (at > 0 && !is_word_char(text_[prev_char(at)])) at = prev_char(at);
    while (at > 0 && is_word_char(text_[prev_char(at)])) at = prev_char(at);
    return at;
}

size_t TextBuffer::next_word(size_t at) const {
    while (at < text_.size() && !is_word_char(text_[at])) at = next_char(at);
    while (at < text_.size() && is_word_char(text_[at])) at = next_char(at);
    return at;
}

void TextBuffer::move_left(bool select, bool word) {
    // Without select, a selection just collapses to its left edge, even for a word move.
    if (has_selection() && !select) {
        set_caret(selection().first);
        return;
    }
    set_caret(word ? prev_word(caret_) : prev_char(caret_), select);
}

void TextBuffer::move_right(bool select, bool word) {
    if (has_selection() && !select) {
        set_caret(selection().second);
        return;
    }
    set_caret(word ? next_word(caret_) : next_char(caret_), select);
}

void TextBuffer::move_home(bool select) {
    set_caret(line_range(caret_line()).first, select);
}

void TextBuffer::move_end(bool select) {
    set_caret(line_range(caret_line()).second, select);
}

void TextBuffer::move_lines(int lines, bool select) {
    // The goal survives short lines: from column 10 through a line of 4 characters the caret lands
    // at 4, then at 10 again on a longer line. set_caret resets the goal, so it is stored again
    // afterwards.
    const int goal = goal_column_ >= 0 ? goal_column_ : int(caret_column());
    const long target = std::clamp<long>(long(caret_line()) + lines, 0, long(line_count()) - 1);
    const auto [start, end] = line_range(size_t(target));
    size_t at = start;
    for (int c = 0; c < goal && at < end; ++c) at = next_char(at);
    set_caret(at, select);
    goal_column_ = goal;
}

size_t TextBuffer::line_count() const {
    return size_t(std::count(text_.begin(), text_.end(), '\n')) + 1;
}

size_t TextBuffer::line_of(size_t offset) const {
    offset = std::min(offset, text_.size());
    return size_t(std::count(text_.begin(), text_.begin() + long(offset), '\n'));
}

std::pair<size_t, size_t> TextBuffer::line_range(size_t line) const {
    size_t start = 0;
    for (size_t l = 0; l < line; ++l) {
        const size_t nl = text_.find('\n', start);
        if (nl == std::string::npos) return {text_.size(), text_.size()};
        start = nl + 1;
    }
    const size_t nl = text_.find('\n', start);
    return {start, nl == std::string::npos ? text_.size() : nl};
}

size_t TextBuffer::caret_column() const {
    const size_t start = line_range(caret_line()).first;
    size_t n = 0;
    for (size_t i = start; i < caret_; ++i)
        if (!is_continuation(text_[i])) ++n;
    return n;
}

}  // namespace eng::ui
