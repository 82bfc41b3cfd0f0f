/*
 * Turns tagged text into a flat list of styled spans in one left-to-right pass, then derives the
 * plain text and the character count from those spans. Ordinary characters gather in a pending
 * buffer, and every accepted tag or line break flushes that buffer before the style changes, so
 * text keeps the style it was written under. The UTF-8 helpers below count code points and turn
 * such counts into byte offsets. The prefix function uses them to cut spans without splitting a
 * character.
 */
#include "engine/text/markup.h"

#include <array>
#include <utility>

namespace eng::text {

namespace {

struct NamedColor {
    std::string_view name;
    Rgba color;
};

// Names the game's texts may use. Kept to clear, readable hues on the dark slate of the UI.
constexpr std::array<NamedColor, 16> NAMED_COLORS{{
    {"white", {255, 255, 255, 255}},
    {"black", {0, 0, 0, 255}},
    {"red", {255, 64, 64, 255}},
    {"green", {64, 220, 96, 255}},
    {"blue", {80, 140, 255, 255}},
    {"yellow", {252, 240, 0, 255}},
    {"orange", {255, 160, 32, 255}},
    {"purple", {190, 110, 240, 255}},
    {"cyan", {64, 224, 240, 255}},
    {"magenta", {240, 80, 220, 255}},
    {"pink", {255, 150, 200, 255}},
    {"gray", {160, 160, 160, 255}},
    {"grey", {160, 160, 160, 255}},
    {"lime", {160, 255, 80, 255}},
    {"gold", {230, 190, 60, 255}},
    {"brown", {150, 100, 50, 255}},
}};

// Returns -1 for a non-digit, so callers must check before doing arithmetic with the result.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Per-kind open counts and the colour stack; closing a kind closes its latest opening.
struct StyleState {
    // Depths rather than flags: in "[b][b]x[/b]y" the count goes 2, then 1, so y is still bold.
    int bold = 0;
    int italic = 0;
    int center = 0;
    std::vector<Rgba> colors;

    TextStyle style() const {
        TextStyle s;
        s.bold = bold > 0;
        s.italic = italic > 0;
        s.center = center > 0;
        if (!colors.empty()) s.color = colors.back();
        return s;
    }
};

// Good for one run: the result is moved out at the end, and the source is only viewed, so it must
// stay alive until then.
class Parser {
public:
    explicit Parser(std::string_view src) : src_(src) {}

    Markup run() {
        size_t i = 0;
        while (i < src_.size()) {
            const char c = src_[i];
            if (c == '[') {
                const size_t close = find_tag_end(i);
                // The tag is applied inside this condition. When it is refused, only the '['
                // becomes text and scanning resumes right after it, so "[x]" comes out as written
                // and "[[b]" still finds the inner tag.
                if (close != std::string_view::npos && apply_tag(src_.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
                pending_ += c;
                ++i;
            } else if (c == '\n') {
                line_break();
                ++i;
            } else if (c == '\r') {
                ++i;  // "\r\n" reads as one break
            } else {
                pending_ += c;
                ++i;
            }
        }
        // Text after the last tag or break is still pending here, and must become a span before
        // the totals are built.
        flush();
        for (const Span& s : out_.spans) {
            out_.plain += s.text;
            // For "ab\ncd" plain has five characters but the count is 4, the scale on which
            // visible_prefix and the layout's character indexes work.
            if (!is_break(s)) out_.char_count += utf8_length(s.text);
        }
        return std::move(out_);
    }

private:
    // Index of the ']' closing a tag opened at `open`, or npos when another '[' or the end comes first.
    size_t find_tag_end(size_t open) const {
        for (size_t j = open + 1; j < src_.size(); ++j) {
            if (src_[j] == ']') return j;
            if (src_[j] == '[' || src_[j] == '\n') return std::string_view::npos;
        }
        return std::string_view::npos;
    }

    // Applies a known tag and returns true; returns false for text that must show as written.
    bool apply_tag(std::string_view tag) {
        if (tag == "b") return open(state_.bold);
        if (tag == "i") return open(state_.italic);
        if (tag == "center") return open(state_.center);
        if (tag == "/b") return close(state_.bold);
        if (tag == "/i") return close(state_.italic);
        if (tag == "/center") return close(state_.center);
        if (tag == "p") {
            line_break();
            return true;
        }
        // The flush must come before the pop, or the text just read would lose its colour.
        if (tag == "/color") {
            flush();
            if (!state_.colors.empty()) state_.colors.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            // Only a matching pair of quotes is stripped. The size check keeps a lone quote from
            // counting as both ends.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            // Parsed before anything is flushed or pushed, so a bad colour leaves the parser's
            // state as it was and the tag shows as text.
            const auto color = parse_color(value);
            if (!color) return false;
            flush();
            state_.colors.push_back(*color);
            return true;
        }
        return false;
    }

    bool open(int& depth) {
        flush();
        ++depth;
        return true;
    }
    bool close(int& depth) {
        flush();
        // Stopping at zero keeps a stray "[/b]" from cancelling a later "[b]".
        if (depth > 0) --depth;
        return true;
    }

    void line_break() {
        flush();
        // The break carries the current style because the layout takes the centring of an
        // otherwise empty line from it.
        out_.spans.push_back(Span{"\n", state_.style()});
    }

    // Emits the text gathered so far in the current style, joining it to the previous span when
    // the style is the same.
    void flush() {
        // Joining makes "a[b][/b]c" one span "ac". That matters because the layout splits and
        // wraps each span by itself. Text is never joined to a break span, which is recognised by
        // holding exactly "\n".
        if (pending_.empty()) return;
        const TextStyle style = state_.style();
        if (!out_.spans.empty() && !is_break(out_.spans.back()) && out_.spans.back().style == style)
            out_.spans.back().text += pending_;
        else
            out_.spans.push_back(Span{pending_, style});
        pending_.clear();
    }

    std::string_view src_;
    StyleState state_;
    std::string pending_;
    Markup out_;
};

// Continuation bytes have the top bits 10; every other byte counts as the start of a code point.
bool is_continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::optional<Rgba> parse_color(std::string_view text) {
    if (text.starts_with('#')) {
        const std::string_view hex = text.substr(1);
        // All digits are checked first because the conversions below don't handle the -1 of a bad
        // digit.
        for (char c : hex)
            if (hex_digit(c) < 0) return std::nullopt;
        auto byte = [&](size_t at) { return uint8_t(hex_digit(hex[at]) * 16 + hex_digit(hex[at + 1])); };
        if (hex.size() == 6) return Rgba{byte(0), byte(2), byte(4), 255};
        if (hex.size() == 8) return Rgba{byte(0), byte(2), byte(4), byte(6)};
        // Multiplying by 17 doubles the digit: "a" is 10, and 10 * 17 = 170 = 0xaa.
        if (hex.size() == 3)
            return Rgba{uint8_t(hex_digit(hex[0]) * 17), uint8_t(hex_digit(hex[1]) * 17),
                        uint8_t(hex_digit(hex[2]) * 17), 255};
        return std::nullopt;
    }
    // Names match exactly, case included, so "Red" is not found.
    for (const NamedColor& named : NAMED_COLORS)
        if (named.name == text) return named.color;
    return std::nullopt;
}

Markup parse_markup(std::string_view source) {
    return Parser(source).run();
}

int utf8_length(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (!is_continuation(static_cast<unsigned char>(text[i]))) ++n;
    return n;
}

size_t utf8_offset(std::string_view text, int n) {
    if (n <= 0) return 0;
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!is_continuation(static_cast<unsigned char>(text[i]))) {
            // Tested only at the start of a code point, so a cut never falls inside one: in "aéb"
            // index 2 gives byte 3, as é takes two bytes.
            if (seen == n) return i;
            ++seen;
        }
    }
    return text.size();
}

std::string visible_prefix(const Markup& markup, int visible) {
    // This path keeps trailing breaks, unlike a count that covers the whole text.
    if (visible < 0) return markup.plain;
    std::string out;
    std::string breaks;  // held back until a character follows them
    int left = visible;
    for (const Span& span : markup.spans) {
        if (left <= 0) break;
        if (is_break(span)) {
            breaks += '\n';
            continue;
        }
        // At least one character is still to be shown here, so the held breaks now lie between
        // shown characters. With "ab\ncd", 2 gives "ab" and 3 gives "ab\nc".
        out += breaks;
        breaks.clear();
        const int len = utf8_length(span.text);
        if (len <= left) {
            out += span.text;
            left -= len;
        } else {
            out += span.text.substr(0, utf8_offset(span.text, left));
            left = 0;
        }
    }
    return out;
}

}  // namespace eng::text
