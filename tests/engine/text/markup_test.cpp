/*
 * Checks how tagged text is parsed, cut short and coloured. Parsing gives the plain text, a
 * character count and styled spans; visible_prefix then cuts the plain text to a number of
 * characters. Both must count characters rather than bytes and leave line breaks out of the count,
 * which the last test checks on cut-off, badly nested input.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using eng::text::Markup;
using eng::text::parse_markup;
using eng::text::Rgba;
using eng::text::visible_prefix;

namespace {

// Renders spans compactly: style flags then text, e.g. "b|bold " or "ci#ff0000|x".
std::string describe(const Markup& m) {
    // The flags come in the fixed order c, b, i, colour, and alpha is left out. A break shows as a
    // backslash and an n, so it stays readable in the expected strings.
    std::string out;
    for (const auto& s : m.spans) {
        if (!out.empty()) out += ",";
        std::string flags;
        if (s.style.center) flags += 'c';
        if (s.style.bold) flags += 'b';
        if (s.style.italic) flags += 'i';
        if (s.style.color) {
            // One #, six digits and the closing zero fill the eight bytes exactly.
            char hex[8];
            std::snprintf(hex, sizeof hex, "#%02x%02x%02x", s.style.color->r, s.style.color->g,
                          s.style.color->b);
            flags += hex;
        }
        out += flags + "|" + (s.text == "\n" ? "\\n" : s.text);
    }
    return out;
}

struct MarkupCase {
    const char* source;
    const char* plain;
    int count;
    const char* spans;
};

TEST(Markup, ParsesToPlainTextCountAndStyledSpans) {
    // In the mis-nested case [/b] ends bold while italic goes on: x is bold italic, y italic, z
    // plain. A tag shown as written counts too: [animation] is 11 characters, and with "hi" makes
    // 13.
    const MarkupCase cases[] = {
        {"plain", "plain", 5, "|plain"},
        {"[center]abcdefghij", "abcdefghij", 10, "c|abcdefghij"},  // left open: runs to the end
        {"[i]abcdefghij[/i]", "abcdefghij", 10, "i|abcdefghij"},
        {"a[b]b[/b]c", "abc", 3, "|a,b|b,|c"},
        {"[color=#007142]ok[/color] no", "ok no", 5, "#007142|ok,| no"},
        {"[color=red]x[/color]", "x", 1, "#ff4040|x"},
        {"[color=#abc]x", "x", 1, "#aabbcc|x"},
        // Mis-nested: each closing tag closes its own kind.
        {"[b][i]x[/b]y[/i]z", "xyz", 3, "bi|x,i|y,|z"},
        // Stray closings are dropped, unknown tags and bad colours show as written.
        {"[/b][/color]x", "x", 1, "|x"},
        {"[animation]hi", "[animation]hi", 13, "|[animation]hi"},
        {"[color=nope]x[/color]", "[color=nope]x", 13, "|[color=nope]x"},
        {"a[b", "a[b", 3, "|a[b"},
        {"[[b]x]", "[x]", 3, "|[,b|x]"},
        // Breaks: "\n" and [p] are breaks, not countable characters.
        {"one\ntwo[p]three", "one\ntwo\nthree", 11, "|one,|\\n,|two,|\\n,|three"},
        {"\xc3\xa9t\xc3\xa9 \xe2\x9c\x93", "\xc3\xa9t\xc3\xa9 \xe2\x9c\x93", 5,
         "|\xc3\xa9t\xc3\xa9 \xe2\x9c\x93"},
        {"", "", 0, ""},
        {"[center][b]", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const Markup m = parse_markup(c.source);
        EXPECT_EQ(m.plain, c.plain);
        EXPECT_EQ(m.char_count, c.count);
        EXPECT_EQ(describe(m), c.spans);
    }
}

TEST(Markup, VisiblePrefixCountsCharactersNotTagsOrBytes) {
    struct Case {
        const char* source;
        int visible;
        const char* shown;
    };
    // A negative number shows everything, and one past the end is no error. In "ab\ncd" the break
    // costs nothing: 2 shows "ab", 3 shows the break and "c" as well.
    const Case cases[] = {
        {"[center]abcdefghij", 3, "abc"},
        {"[color=#ff0000]ab[/color]cd", 3, "abc"},
        {"\xc3\xa9t\xc3\xa9", 1, "\xc3\xa9"},  // two-byte letters are one character each
        {"\xc3\xa9t\xc3\xa9", 3, "\xc3\xa9t\xc3\xa9"},
        {"\xe2\x9c\x93\xe2\x9c\x93", 1, "\xe2\x9c\x93"},
        {"ab\ncd", 2, "ab"},  // a break after the last shown letter waits
        {"ab\ncd", 3, "ab\nc"},
        {"ab", 0, ""},
        {"ab", -1, "ab"},
        {"ab", 99, "ab"},
        {"[b][i]x[/b]y[/i]z", 2, "xy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " @" + std::to_string(c.visible));
        EXPECT_EQ(visible_prefix(parse_markup(c.source), c.visible), c.shown);
    }
}

TEST(Markup, ColoursByHexAndName) {
    // Six digits give alpha 255; eight give it in the last two. Names are case-sensitive: "Red" is
    // refused while "red" is used as a colour above.
    EXPECT_EQ(eng::text::parse_color("#007142"), (Rgba{0, 0x71, 0x42, 255}));
    EXPECT_EQ(eng::text::parse_color("#b3002180"), (Rgba{0xb3, 0, 0x21, 0x80}));
    EXPECT_TRUE(eng::text::parse_color("green"));
    for (const char* bad : {"", "#", "#12345", "#gg0000", "Red", "#1234567"})
        EXPECT_FALSE(eng::text::parse_color(bad)) << bad;
}

TEST(Markup, NeverFailsOnGarbage) {
    // Every prefix of a dense tag soup parses, and its counts agree with its plain text.
    const std::string soup =
        "[b][i][color=#fff][center]x[/i]\xc3[/b][p][/center][color=red][[]]][/color]y\n[";
    // Cutting at each byte leaves open tags, half tags and a lone first byte of a two-byte letter.
    for (size_t n = 0; n <= soup.size(); ++n) {
        const Markup m = parse_markup(soup.substr(0, n));
        const std::string all = visible_prefix(m, m.char_count);
        // char_count leaves breaks out while utf8_length counts them, so they are taken off before
        // comparing.
        const int breaks = static_cast<int>(std::count(all.begin(), all.end(), '\n'));
        EXPECT_EQ(eng::text::utf8_length(all) - breaks, m.char_count);
    }
}

}  // namespace
