/*
 * Edits one line of text held in a TextBuffer, with a TextView kept as the copy that is drawn.
 * Input arrives in gui_input, which moves the caret or edits the buffer; each edit then goes
 * through changed(), which applies the length limit, refreshes the view and raises the signal.
 * Offsets into the text are bytes, while the length limit counts characters. draw records the
 * raster scale and the horizontal scroll, and the mouse handling relies on both to turn a click
 * into a text offset.
 */
#include "engine/ui/line_edit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/property_util.h"
#include "engine/ui/render_support.h"
#include "engine/ui/theme.h"

namespace eng::ui {

// A true result means the key was recognised, even if it did nothing, as with Ctrl+C and no
// selection. changed is only ever switched on here, so the caller must set it to false first.
// Selecting and copying leave it alone.
bool handle_clipboard_key(TextBuffer& buffer, const InputEvent& event, bool editable, bool& changed) {
    if (!(event.modifiers & MOD_CTRL)) return false;
    switch (event.keycode) {
        case SDLK_a:
            buffer.select_all();
            return true;
        case SDLK_c:
            if (buffer.has_selection()) set_clipboard_text(buffer.selected_text());
            return true;
        case SDLK_x:
            if (buffer.has_selection()) {
                // The copy must come before the deletion, while the selection still exists. In a
                // read-only field the cut stops here and acts as a copy.
                set_clipboard_text(buffer.selected_text());
                if (editable) changed |= buffer.backspace();
            }
            return true;
        case SDLK_v:
            if (editable) changed |= buffer.insert(clipboard_text());
            return true;
        default:
            return false;
    }
}

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
    view_.set_font_size(theme::FONT_SIZE);
    placeholder_.set_font_size(theme::FONT_SIZE);
}

// This bypasses changed() to stay silent, so it has to refresh the view itself.
void LineEdit::set_text(const std::string& text) {
    buffer_.set_text(text);
    view_.set_text(buffer_.text(), false);
}

// Both views change together, so the placeholder keeps the same size as the text that replaces it.
void LineEdit::set_font_size(int size) {
    view_.set_font_size(size);
    placeholder_.set_font_size(size);
}

void LineEdit::changed() {
    // The limit is turned into a byte offset so that no character is split: with a limit of 3,
    // "añob" is cut after byte 4, because ñ takes two bytes. The cut falls at the end of the text,
    // so typing in the middle of a full field pushes out the last characters.
    if (max_length_ > 0 && text::utf8_length(buffer_.text()) > max_length_) {
        const std::string cut = buffer_.text().substr(0, text::utf8_offset(buffer_.text(), max_length_));
        // The caret is read before set_text moves it, and held within the shorter text.
        const size_t caret = std::min(buffer_.caret(), cut.size());
        buffer_.set_text(cut);
        buffer_.set_caret(caret);
    }
    // The view is refreshed before the signal, so a listener that calls set_text is not
    // overwritten afterwards.
    view_.set_text(buffer_.text(), false);
    text_changed.emit(buffer_.text());
}

// editable_ is not tested here, so code can write into a field the player cannot; gui_input makes
// that test for typed text. When the buffer reports no change, no signal is raised.
void LineEdit::insert_text_at_caret(const std::string& text) {
    if (buffer_.insert(text)) changed();
}

// Font size in raster pixels, at least 1: size 16 at scale 1.5 gives 24.
int LineEdit::font_px() const {
    return std::max(1, int(std::lround(view_.font_size() * last_scale_)));
}

// Measures the text before offset at the size it is rasterised, then divides by the scale to
// return to local units. The offset must lie on a character boundary, or the prefix would end in
// half a character.
double LineEdit::x_of(size_t offset) const {
    const std::string prefix = buffer_.text().substr(0, offset);
    return text::FontLibrary::of(*this).measure(text::FontFace::regular, font_px(), prefix) / last_scale_;
}

// Tries every character boundary and keeps the nearest. With boundaries at 0, 8 and 16, an x of 5
// picks the second; an x of 4 is a tie and stays with the first, since only a smaller distance
// wins. An x left of the text gives 0 and one far to the right gives the end.
size_t LineEdit::offset_at(double x) const {
    const std::string& t = buffer_.text();
    size_t best = 0;
    double best_d = std::fabs(x);
    for (size_t i = 1; i <= t.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so no caret may stand before
        // them.
        if (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
        const double d = std::fabs(x_of(i) - x);
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

bool LineEdit::handle_key(const InputEvent& event) {
    const bool shift = event.modifiers & MOD_SHIFT;
    const bool word = event.modifiers & MOD_CTRL;
    bool did_change = false;
    switch (event.keycode) {
        case SDLK_LEFT:
            buffer_.move_left(shift, word);
            break;
        case SDLK_RIGHT:
            buffer_.move_right(shift, word);
            break;
        case SDLK_HOME:
            buffer_.move_home(shift);
            break;
        case SDLK_END:
            buffer_.move_end(shift);
            break;
        case SDLK_BACKSPACE:
            if (editable_) did_change = buffer_.backspace(word);
            break;
        case SDLK_DELETE:
            if (editable_) did_change = buffer_.del(word);
            break;
        // Enter submits without editing, so it works in a read-only field too.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            text_submitted.emit(buffer_.text());
            break;
        default:
            if (!handle_clipboard_key(buffer_, event, editable_, did_change)) return false;
    }
    // Caret moves and selection never set did_change, so they raise no text_changed.
    if (did_change) changed();
    return true;
}

void LineEdit::gui_input(const InputEvent& event) {
    switch (event.type) {
        case InputType::mouse_button:
            if (event.button != MouseButton::left) return;
            if (event.pressed) {
                grab_focus();
                // Undoes the shift that draw applies: a click 50 units past the padding with a
                // scroll of 30 lands at 80 in the text.
                const size_t at = offset_at(event.local_position.x - theme::PADDING + scroll_x_);
                // A double click does not start a drag, so a small movement before the release
                // cannot shrink the full selection.
                if (event.double_click) {
                    buffer_.select_all();
                } else {
                    buffer_.set_caret(at, event.modifiers & MOD_SHIFT);
                    selecting_ = true;
                }
            } else {
                selecting_ = false;
            }
            return;
        case InputType::mouse_motion:
            if (selecting_)
                buffer_.set_caret(offset_at(event.local_position.x - theme::PADDING + scroll_x_), true);
            return;
        case InputType::key:
            if (event.pressed) handle_key(event);
            return;
        case InputType::text:
            // The Ctrl test keeps a shortcut's letter from being typed as well.
            if (editable_ && !event.text.empty() && !(event.modifiers & MOD_CTRL))
                insert_text_at_caret(event.text);
            return;
        default:
            return;
    }
}

void LineEdit::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    // This must come before any x_of call below, which measures with last_scale_.
    last_scale_ = raster_scale(context, t);
    context.draw_rect(rect(), t, theme::FIELD * m);
    context.draw_rect(rect(), t, (has_focus() ? theme::FOCUS : theme::BORDER) * m, false, 1.0);
    const double inner = std::max(1.0, size().x - 2 * theme::PADDING);
    const Vec2 content = view_.measure(0, last_scale_);
    // Without a measured height the line is taken as 1.2 times the font size, so the caret still
    // has a height in an empty field.
    const double line_h = content.y > 0 ? content.y : view_.font_size() * 1.2;
    const double top = std::floor((size().y - line_h) / 2);
    // Keep the caret in view.
    const double caret_x = x_of(buffer_.caret());
    // With inner 100 and the caret at 130, the scroll becomes 30. The last of the three steps
    // takes back unused room after a deletion: if the text is now 110 wide, the scroll drops to
    // 10, and to 0 once the text fits.
    if (caret_x - scroll_x_ > inner) scroll_x_ = caret_x - inner;
    if (caret_x - scroll_x_ < 0) scroll_x_ = caret_x;
    if (content.x - scroll_x_ < inner) scroll_x_ = std::max(0.0, content.x - inner);

    // The clip is one unit wider than the text area on each side, so a caret at the very edge
    // still shows.
    context.push_clip_rect(Rect2(global_position() + Vec2(theme::PADDING - 1, 0), Vec2(inner + 2, size().y)));
    const Vec2 origin(theme::PADDING - scroll_x_, top);
    // The selection is painted first so that the text lies on top of it.
    if (buffer_.has_selection()) {
        const auto [a, b] = buffer_.selection();
        const double xa = x_of(a), xb = x_of(b);
        context.draw_rect(Rect2(origin.x + xa, top, xb - xa, line_h), t, theme::SELECTION * m);
    }
    if (buffer_.text().empty() && !has_focus())
        placeholder_.draw(context, t, origin, inner, theme::TEXT_PLACEHOLDER, m);
    else
        view_.draw(context, t, origin, inner, editable_ ? theme::TEXT : theme::TEXT_DISABLED, m);
    if (has_focus() && editable_)
        context.draw_rect(Rect2(origin.x + caret_x, top, 1.5, line_h), t, theme::TEXT * m);
    context.pop_clip_rect();
}

const PropertyTable& LineEdit::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        PropertyTable t("LineEdit", &Control::property_table());
        t.add<LineEdit>("text", PropertyType::text, "\"\"", "setting it raises no text_changed",
                        getter(&LineEdit::text), setter(&LineEdit::set_text));
        t.add<LineEdit>("placeholder", PropertyType::text, "\"\"", "shown while the text is empty",
                        getter(&LineEdit::placeholder), setter(&LineEdit::set_placeholder));
        t.add<LineEdit>("editable", PropertyType::boolean, "true", "", getter(&LineEdit::editable),
                        setter(&LineEdit::set_editable));
        t.add<LineEdit>("font_size", PropertyType::integer, "", "pixels", nullptr,
                        setter(&LineEdit::set_font_size));
        t.add<LineEdit>("max_length", PropertyType::integer, "", "characters at most (0: no limit)", nullptr,
                        setter(&LineEdit::set_max_length));
        // The value is a byte offset, not a character count: after a single "é" it reads 2.
        t.add<LineEdit>(
            "caret", PropertyType::integer, "", "the caret's place (read only)",
            [](const LineEdit& l) -> PropertyValue { return double(l.buffer_.caret()); }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng::ui
