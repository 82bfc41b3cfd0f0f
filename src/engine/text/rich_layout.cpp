/*
 * Breaks parsed spans into pieces, words and the gaps between them, and fills one line at a time.
 * A line is closed at a wrap, at a break or at the end, and closing it merges neighbouring pieces
 * of equal style into runs. The constructor does all of this and centres lines last, since the box
 * width may depend on the widest line. Later calls only fill each run's cached surface and clipped
 * width.
 */
#include "engine/text/rich_layout.h"

#include <algorithm>

namespace eng::text {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

RichLayout::RichLayout(const Markup& markup, FontLibrary& fonts, const LayoutOptions& options)
    : fonts_(&fonts), options_(options) {
    // Counts every character of the text spans, including spaces that are later dropped at a
    // line's end, so run indexes agree with the markup's character count.
    int index = 0;
    for (const Span& span : markup.spans) {
        if (is_break(span)) {
            // Matters for an empty line, which has no piece to decide its centring.
            if (!line_center_) line_center_ = span.style.center;
            break_line();
            continue;
        }
        const std::string& t = span.text;
        size_t i = 0;
        while (i < t.size()) {
            const bool space = is_space(t[i]);
            size_t j = i;
            while (j < t.size() && is_space(t[j]) == space) ++j;
            std::string piece = t.substr(i, j - i);
            const int chars = utf8_length(piece);
            add_piece(piece, span.style, index, chars, space);
            index += chars;
            i = j;
        }
    }
    // Empty markup still gives one line, and a final break opens an empty one: "a\n" lays out as
    // two lines.
    if (!line_.empty() || lines_.empty() || markup.spans.empty() || is_break(markup.spans.back()))
        close_line();

    box_width_ = options_.wrap_width > 0 ? options_.wrap_width : width_;
    for (LayoutLine& line : lines_) {
        if (!line.centered) continue;
        // A line of 120 in a box of 200 moves by 40. A line wider than the box stays at the left
        // edge.
        const int shift = std::max(0, (box_width_ - line.width) / 2);
        for (int r = line.first_run; r < line.first_run + line.run_count; ++r) runs_[r].x += shift;
    }
}

void RichLayout::add_piece(const std::string& text, const TextStyle& style, int first_char, int chars,
                           bool space) {
    const FontFace face = face_for(style.bold, style.italic, options_.mono);
    const int size = options_.font_size;
    // The first piece decides for the whole line.
    if (!line_center_) line_center_ = style.center;
    if (space) {
        // A wrap swallows the spaces it happens at.
        if (line_.empty() && wrapped_) return;
        // Spaces count towards the width the next word is tested against, but never cause a wrap
        // themselves.
        const int w = fonts_->measure(face, size, text);
        line_.push_back(Piece{text, style, first_char, chars, true, w});
        line_width_ += w;
        return;
    }
    const int wrap = options_.wrap_width;
    int w = fonts_->measure(face, size, text);
    if (wrap > 0 && line_width_ + w > wrap) {
        // A line holding only spaces is not closed here, since trimming would turn it into a blank
        // line; a long word is cut beside the indent instead.
        const bool has_word =
            std::any_of(line_.begin(), line_.end(), [](const Piece& p) { return !p.space; });
        if (has_word) {
            wrapped_ = true;
            close_line();
            // Closing the line cleared this, and the word now opens the next one.
            line_center_ = style.center;
        }
        // A word wider than the whole line is cut where it stops fitting.
        std::string rest = text;
        int rest_first = first_char;
        int rest_chars = chars;
        // Skipped when the word fits on the fresh line. A last single character is placed even if
        // it is too wide.
        while (wrap > 0 && w > wrap - line_width_ && rest_chars > 1) {
            int fit = 0;
            // The whole rest is known not to fit, so the search stops one short of it. With 5
            // characters of 10 pixels and room for 35, it tries 2, 3 and 4 and settles on 3.
            int lo = 1, hi = rest_chars - 1;
            while (lo <= hi) {  // largest prefix that fits
                const int mid = (lo + hi) / 2;
                if (fonts_->measure(face, size, rest.substr(0, utf8_offset(rest, mid))) <=
                    wrap - line_width_) {
                    fit = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            if (fit == 0) {
                if (line_.empty())
                    fit = 1;  // not even one letter fits: one per line
                else {
                    // Only spaces stand before the word, so the cut is tried again with the full
                    // width. The line is then empty, which guarantees progress.
                    wrapped_ = true;
                    close_line();
                    line_center_ = style.center;
                    continue;
                }
            }
            const size_t cut = utf8_offset(rest, fit);
            const std::string head = rest.substr(0, cut);
            const int hw = fonts_->measure(face, size, head);
            line_.push_back(Piece{head, style, rest_first, fit, false, hw});
            line_width_ += hw;
            wrapped_ = true;
            close_line();
            line_center_ = style.center;
            rest = rest.substr(cut);
            rest_first += fit;
            rest_chars -= fit;
            // Measured anew rather than subtracted, because shaping can make the parts differ in
            // width from the whole.
            w = fonts_->measure(face, size, rest);
        }
        line_.push_back(Piece{rest, style, rest_first, rest_chars, false, w});
        line_width_ += w;
        wrapped_ = false;
        return;
    }
    line_.push_back(Piece{text, style, first_char, chars, false, w});
    line_width_ += w;
    wrapped_ = false;
}

void RichLayout::break_line() {
    // Spaces after an explicit break are kept as an indent.
    wrapped_ = false;
    close_line();
}

void RichLayout::close_line() {
    // Trailing spaces neither take room nor shift a centred line.
    while (!line_.empty() && line_.back().space) line_.pop_back();
    LayoutLine line;
    line.y = height_;
    // An index, not a pointer, because the run list may reallocate as it grows.
    line.first_run = static_cast<int>(runs_.size());
    line.centered = options_.center || line_center_.value_or(false);
    int x = 0;
    // Starting from the regular face gives an empty line its height.
    int height = fonts_->line_height(face_for(false, false, options_.mono), options_.font_size);
    for (size_t p = 0; p < line_.size();) {
        size_t q = p + 1;
        while (q < line_.size() && line_[q].style == line_[p].style) ++q;
        LayoutRun run;
        run.face = face_for(line_[p].style.bold, line_[p].style.italic, options_.mono);
        run.color = line_[p].style.color;
        run.first_char = line_[p].first_char;
        for (size_t k = p; k < q; ++k) {
            run.text += line_[k].text;
            run.char_count += line_[k].chars;
        }
        // Several pieces are measured as one text, since kerning across their joins can change the
        // sum.
        run.width = q - p == 1 ? line_[p].width : fonts_->measure(run.face, options_.font_size, run.text);
        run.x = x;
        run.y = line.y;
        x += run.width;
        height = std::max(height, fonts_->line_height(run.face, options_.font_size));
        runs_.push_back(std::move(run));
        p = q;
    }
    line.run_count = static_cast<int>(runs_.size()) - line.first_run;
    line.width = x;
    line.height = height;
    lines_.push_back(line);
    height_ += height;
    width_ = std::max(width_, x);
    line_.clear();
    line_width_ = 0;
    line_center_.reset();
}

SDL_Surface* RichLayout::surface_of(LayoutRun& run) {
    // The flag is separate from the surface so that a null result is remembered too, not rendered
    // again on each draw.
    if (!run.rendered) {
        run.surface = fonts_->render(run.face, options_.font_size, run.text);
        run.rendered = true;
    }
    return run.surface.get();
}

int RichLayout::visible_width(LayoutRun& run, int visible) {
    // For a run of 4 characters starting at index 5, 9 or more shows all of it, 5 shows nothing
    // and 7 measures its first two.
    if (visible < 0 || visible >= run.first_char + run.char_count) return run.width;
    if (visible <= run.first_char) return 0;
    const int n = visible - run.first_char;
    // The count starts at -1 and n is at least 1 here, so the first request always measures.
    if (run.clip_count != n) {
        run.clip_count = n;
        run.clip_width =
            fonts_->measure(run.face, options_.font_size, run.text.substr(0, utf8_offset(run.text, n)));
    }
    return run.clip_width;
}

}  // namespace eng::text
