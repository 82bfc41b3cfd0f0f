#pragma once
// The rich-text markup of the game's texts: [color=#rrggbb|name]..[/color], [center]..[/center],
// [b]..[/b], [i]..[/i], [p] and line breaks. Parsing never fails: a tag left open runs to the end,
// a closing tag with nothing open is dropped, mis-nested tags close by kind (so "[b][i]x[/b]y" makes
// x bold italic and y italic), and anything that is not one of these tags is kept as written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::text {

// An 8-bit RGBA colour.
struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

// Reads "#rrggbb", "#rgb", "#rrggbbaa" or a colour name ("red", "green", ...); nullopt otherwise.
std::optional<Rgba> parse_color(std::string_view text);

// The style in force for a piece of text.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool center = false;
    std::optional<Rgba> color;  // none: the label's own colour
    bool operator==(const TextStyle&) const = default;
};

// A piece of plain text (no tags) in one style. A line break is a span of its own holding "\n".
struct Span {
    std::string text;
    TextStyle style;
    bool operator==(const Span&) const = default;
};

// Parsed markup.
struct Markup {
    std::vector<Span> spans;
    std::string plain;   // the text without tags; line breaks and paragraph breaks as "\n"
    int char_count = 0;  // countable characters: code points of plain, line breaks excluded
};

// Parses markup as described at the top of this file.
Markup parse_markup(std::string_view source);

// True for a line-break span.
inline bool is_break(const Span& span) {
    return span.text == "\n";
}

// Number of code points in UTF-8 text (continuation bytes are not counted).
int utf8_length(std::string_view text);
// Byte offset of the code point with index n (or text.size() when n is past the end).
size_t utf8_offset(std::string_view text, int n);

// The plain text a label shows with `visible` countable characters (negative: all). Line breaks
// between shown characters are kept; those after the last shown character are not.
std::string visible_prefix(const Markup& markup, int visible);

}  // namespace eng::text
