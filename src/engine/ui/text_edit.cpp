/*
 * Shows and edits a multiline TextBuffer, with one TextView per buffer line. Keys, typed text and
 * the mouse act on the buffer; an edit made through them then goes through changed(), which brings
 * the views up to date, scrolls to the caret and raises the signal. The views are matched to lines
 * by index, so sync_lines must run after a text change and before the next draw. Positions are in
 * local units, while fonts are measured in raster pixels and divided by the scale of the last
 * draw.
 */
#include "engine/ui/text_edit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/line_edit.h"
#include "engine/ui/property_util.h"
#include "engine/ui/render_support.h"
#include "engine/ui/theme.h"

namespace eng::ui {

namespace {

// Used both for showing a '\t' already in the text and for what the Tab key inserts, so the two
// look alike.
constexpr const char* TAB_AS = "    ";

// What a line shows: tabs as four spaces.
std::string shown(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == '\t')
            out += TAB_AS;
        else
            out += c;
    }
    return out;
}

}  // namespace

TextEdit::TextEdit(std::string name) : Control(std::move(name)) {
    // An empty buffer still has one line, so there is a view from the start.
    sync_lines();
}

void TextEdit::set_font_size(int size) {
    if (size <= 0) return;
    font_size_ = size;
    for (auto& l : lines_) l->set_font_size(size);
}

// Whole raster pixels, at least 1: size 15 at scale 1.5 gives 22.5, rounded to 23. Callers divide
// measurements by the same scale to get back to local units.
int TextEdit::font_px() const {
    return std::max(1, int(std::lround(font_size_ * last_scale_)));
}

double TextEdit::line_height() const {
    return text::FontLibrary::of(*this).line_height(text::FontFace::mono, font_px()) / last_scale_;
}

// Counts whole lines only: 100 units of inner height with lines of 18 give 5. The minimum of 1
// keeps Page Up and Page Down moving in a very low box.
int TextEdit::visible_line_count() const {
    return std::max(1, int(std::floor((size().y - 2 * theme::PADDING) / line_height())));
}

double TextEdit::max_scroll() const {
    const double content = double(buffer_.line_count()) * line_height();
    return std::max(0.0, content - (size().y - 2 * theme::PADDING));
}

void TextEdit::set_scroll(double pixels) {
    scroll_ = std::clamp(pixels, 0.0, max_scroll());
}

// Makes lines_ match the buffer, one view per line. New views take the current font size here,
// while existing ones get theirs in set_font_size.
void TextEdit::sync_lines() {
    const size_t n = buffer_.line_count();
    if (lines_.size() > n) lines_.resize(n);
    while (lines_.size() < n) {
        auto v = std::make_unique<TextView>(this);
        v->set_mono(true);
        v->set_font_size(font_size_);
        lines_.push_back(std::move(v));
    }
    // Views keep their raster when their line is unchanged, so an edit re-renders one line.
    const std::string_view all = buffer_.text();
    size_t start = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t nl = all.find('\n', start);
        const size_t end = nl == std::string_view::npos ? all.size() : nl;
        // Passed as plain text, so markup in the line shows as written. Because views go by index,
        // adding or removing a line break hands later lines to other views, which then lay them
        // out again.
        lines_[i]->set_text(shown(all.substr(start, end - start)), false);
        start = end + 1;
    }
}

void TextEdit::set_text(const std::string& text) {
    buffer_.set_text(text);
    // The buffer leaves its caret at the end after set_text, so it is moved back to the start.
    buffer_.set_caret(0);
    scroll_ = 0;
    sync_lines();
}

// The signal goes last, so a listener finds the views and the scroll already matching the new
// text.
void TextEdit::changed() {
    sync_lines();
    follow_caret();
    text_changed.emit();
}

// Does not look at editable_, so code can insert into a read-only box; gui_input checks the flag
// before calling.
void TextEdit::insert_text_at_caret(const std::string& text) {
    if (buffer_.insert(text)) changed();
}

void TextEdit::follow_caret() {
    const double h = line_height();
    const double y = double(buffer_.caret_line()) * h;
    const double view = size().y - 2 * theme::PADDING;
    if (y < scroll_) scroll_ = y;
    if (y + h > scroll_ + view) scroll_ = y + h - view;
    set_scroll(scroll_);
}

// Distance from the start of the line's text, without the padding. The prefix is expanded by
// shown() first, so a tab measures as it is drawn. The offset must not lie before the line's
// start, or the length would wrap around; one past its end is cut to the end.
double TextEdit::x_in_line(size_t line, size_t offset) const {
    const auto [a, b] = buffer_.line_range(line);
    const std::string prefix = shown(std::string_view(buffer_.text()).substr(a, std::min(offset, b) - a));
    return text::FontLibrary::of(*this).measure(text::FontFace::mono, font_px(), prefix) / last_scale_;
}

// Finds the character boundary nearest to the point, with points above or below the text taking
// the first or last line. With characters 9 wide and x = 13, the distances are 13, 4 and 5, so the
// second boundary wins.
size_t TextEdit::offset_at(Vec2 local) const {
    const double h = line_height();
    const long line = std::clamp<long>(long(std::floor((local.y - theme::PADDING + scroll_) / h)), 0,
                                       long(buffer_.line_count()) - 1);
    const auto [a, b] = buffer_.line_range(size_t(line));
    const double x = local.x - theme::PADDING;
    size_t best = a;
    double best_d = std::fabs(x);
    const std::string& t = buffer_.text();
    for (size_t i = a + 1; i <= b; ++i) {
        if (i < b && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
        const double d = std::fabs(x_in_line(size_t(line), i) - x);
        if (d < best_d) {
            best_d = d;
            best = i;
        } else if (x_in_line(size_t(line), i) > x) {
            break;
        }
    }
    return best;
}

// Moves and selection work in a read-only box too; only the editing keys check editable_. A
// handled key scrolls to the caret even if nothing changed.
bool TextEdit::handle_key(const InputEvent& event) {
    const bool shift = event.modifiers & MOD_SHIFT;
    const bool ctrl = event.modifiers & MOD_CTRL;
    bool did_change = false;
    switch (event.keycode) {
        case SDLK_LEFT:
            buffer_.move_left(shift, ctrl);
            break;
        case SDLK_RIGHT:
            buffer_.move_right(shift, ctrl);
            break;
        case SDLK_UP:
            buffer_.move_lines(-1, shift);
            break;
        case SDLK_DOWN:
            buffer_.move_lines(1, shift);
            break;
        case SDLK_PAGEUP:
            buffer_.move_lines(-visible_line_count(), shift);
            break;
        case SDLK_PAGEDOWN:
            buffer_.move_lines(visible_line_count(), shift);
            break;
        case SDLK_HOME:
            if (ctrl)
                buffer_.set_caret(0, shift);
            else
                buffer_.move_home(shift);
            break;
        case SDLK_END:
            if (ctrl)
                buffer_.set_caret(buffer_.text().size(), shift);
            else
                buffer_.move_end(shift);
            break;
        case SDLK_BACKSPACE:
            if (editable_) did_change = buffer_.backspace(ctrl);
            break;
        case SDLK_DELETE:
            if (editable_) did_change = buffer_.del(ctrl);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (editable_) did_change = buffer_.insert("\n");
            break;
        case SDLK_TAB:
            if (editable_) did_change = buffer_.insert(TAB_AS);
            break;
        default:
            if (!handle_clipboard_key(buffer_, event, editable_, did_change)) return false;
    }
    if (did_change)
        changed();
    else
        follow_caret();
    return true;
}

void TextEdit::gui_input(const InputEvent& event) {
    const Vec2 p = event.local_position;
    switch (event.type) {
        case InputType::mouse_button: {
            if (event.button != MouseButton::left) return;
            if (!event.pressed) {
                selecting_ = dragging_bar_ = false;
                return;
            }
            grab_focus();
            // The bar column reacts as a bar only when there is something to scroll; otherwise a
            // click there places the caret.
            if (p.x >= size().x - BAR && max_scroll() > 0) {
                dragging_bar_ = true;
                bar_grab_ = p.y;
                return;
            }
            buffer_.set_caret(offset_at(p), event.modifiers & MOD_SHIFT);
            selecting_ = true;
            return;
        }
        case InputType::mouse_motion:
            if (dragging_bar_) {
                const double track = size().y;
                const double content = double(buffer_.line_count()) * line_height() + 2 * theme::PADDING;
                // Content units per unit of track: with a content height of 800 in a box of 200,
                // dragging by 10 scrolls by 40. bar_grab_ then takes the new position, so each
                // motion adds only its own step.
                set_scroll(scroll_ + (p.y - bar_grab_) * content / std::max(1.0, track));
                bar_grab_ = p.y;
            } else if (selecting_) {
                buffer_.set_caret(offset_at(p), true);
                follow_caret();
            }
            return;
        case InputType::mouse_wheel:
            set_scroll(scroll_ - event.wheel.y * 3 * line_height());
            if (event.wheel.y != 0 && max_scroll() > 0) accept_event();
            return;
        case InputType::key:
            if (event.pressed) handle_key(event);
            return;
        case InputType::text:
            // Skipping text typed with Ctrl keeps a shortcut from also inserting its letter.
            if (editable_ && !event.text.empty() && !(event.modifiers & MOD_CTRL))
                insert_text_at_caret(event.text);
            return;
    }
}

void TextEdit::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    // Set before the measuring below, which depends on it through font_px and line_height. The
    // scroll is clamped again next, as the size, text or scale may have changed its limit.
    last_scale_ = raster_scale(context, t);
    set_scroll(scroll_);
    context.draw_rect(rect(), t, theme::FIELD * m);
    context.draw_rect(rect(), t, (has_focus() ? theme::FOCUS : theme::BORDER) * m, false, 1.0);
    const double h = line_height();
    const double inner_w = std::max(1.0, size().x - 2 * theme::PADDING - BAR);
    context.push_clip_rect(Rect2(global_position() + Vec2(1, 1), size() - Vec2(2 + BAR, 2)));
    const size_t first = size_t(std::max(0.0, std::floor(scroll_ / h)));
    const size_t last = std::min(buffer_.line_count(), first + size_t(visible_line_count()) + 2);
    const auto [sa, sb] = buffer_.selection();
    for (size_t line = first; line < last; ++line) {
        const double y = theme::PADDING + double(line) * h - scroll_;
        const auto [a, b] = buffer_.line_range(line);
        if (buffer_.has_selection() && sa <= b && sb >= a) {
            const double x0 = x_in_line(line, std::max(sa, a));
            // A selection that runs past the line's break is painted to the right edge, so
            // selected empty lines show as well.
            const double x1 = sb > b ? inner_w : x_in_line(line, sb);
            context.draw_rect(Rect2(theme::PADDING + x0, y, std::max(2.0, x1 - x0), h), t,
                              theme::SELECTION * m);
        }
        lines_[line]->draw(context, t, Vec2(theme::PADDING, y), inner_w,
                           editable_ ? theme::TEXT : theme::TEXT_DISABLED, m);
    }
    if (has_focus() && editable_) {
        const size_t line = buffer_.caret_line();
        const double y = theme::PADDING + double(line) * h - scroll_;
        context.draw_rect(Rect2(theme::PADDING + x_in_line(line, buffer_.caret()), y, 1.5, h), t,
                          theme::TEXT * m);
    }
    // Popped before the bar is drawn, since the clip excludes the bar's column.
    context.pop_clip_rect();
    // The bar.
    const double total = double(buffer_.line_count()) * h + 2 * theme::PADDING;
    if (total > size().y) {
        // The thumb's share of the track is the box's share of the content: a box of 200 over 800
        // gives a thumb of 50, which travels from 0 to 150. The minimum of 20 keeps it large
        // enough to grab in long texts.
        const double bar_h = std::max(20.0, size().y * size().y / total);
        const double bar_y = (size().y - bar_h) * (scroll_ / std::max(1.0, max_scroll()));
        context.draw_rect(Rect2(size().x - BAR, 0, BAR, size().y), t, theme::TRACK * m);
        context.draw_rect(Rect2(size().x - BAR + 2, bar_y, BAR - 4, bar_h), t, theme::SCROLL_BAR * m);
    }
}

const PropertyTable& TextEdit::property_table() {
    // Built once, on the first call, and shared by all TextEdits.
    static const PropertyTable table = [] {
        using namespace prop;
        PropertyTable t("TextEdit", &Control::property_table());
        t.add<TextEdit>("text", PropertyType::text, "\"\"", "", getter(&TextEdit::text),
                        setter(&TextEdit::set_text));
        t.add<TextEdit>("editable", PropertyType::boolean, "true", "", getter(&TextEdit::editable),
                        setter(&TextEdit::set_editable));
        t.add<TextEdit>("font_size", PropertyType::integer, "", "pixels", nullptr,
                        setter(&TextEdit::set_font_size));
        PropertyInfo& scroll = t.add<TextEdit>(
            "scroll", PropertyType::number, "0", "pixels scrolled (clamped)",
            [](const TextEdit& e) -> PropertyValue { return e.scroll_; }, setter(&TextEdit::set_scroll));
        scroll.in_layouts = false;
        t.add<TextEdit>(
            "line_count", PropertyType::integer, "", "(read only)",
            [](const TextEdit& e) -> PropertyValue { return double(e.buffer_.line_count()); }, nullptr);
        t.add<TextEdit>(
            "caret_line", PropertyType::integer, "", "(read only)",
            [](const TextEdit& e) -> PropertyValue { return double(e.buffer_.caret_line()); }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng::ui
