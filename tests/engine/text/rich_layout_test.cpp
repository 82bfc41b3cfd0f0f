/*
 * Checks how parsed markup is laid out in lines of styled runs, and the font library behind it.
 * FontLibrary measures and renders text in a face and size; RichLayout turns spans into runs,
 * places them on lines and hands out a surface per run. Widths are compared with one another or
 * with the wrap width, not with fixed pixel figures, so the tests do not hang on a font's exact
 * metrics.
 */
#include "engine/text/rich_layout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

using namespace eng::text;

namespace {

LayoutOptions opts(int size, int wrap = 0, bool center = false) {
    LayoutOptions o;
    o.font_size = size;
    o.wrap_width = wrap;
    o.center = center;
    return o;
}

// Text of each line, runs joined.
std::vector<std::string> line_texts(const RichLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines()) {
        std::string t;
        // A line names its runs by a first index and a count into the layout's one list of runs.
        for (int r = line.first_run; r < line.first_run + line.run_count; ++r) t += layout.runs()[r].text;
        out.push_back(t);
    }
    return out;
}

TEST(RichLayout, ItalicTagMakesTenItalicLettersInOneRun) {
    FontLibrary fonts;
    RichLayout layout(parse_markup("[i]abcdefghij[/i]"), fonts, opts(20));
    // Stops the test here if the run count is wrong, since the next line indexes the first one.
    ASSERT_EQ(layout.runs().size(), 1u);
    const LayoutRun& run = layout.runs()[0];
    EXPECT_EQ(run.text, "abcdefghij");
    EXPECT_EQ(run.char_count, 10);
    EXPECT_EQ(run.face, FontFace::italic);
    // The italic face really is another face: its shaping differs from the upright one.
    EXPECT_NE(fonts.measure(FontFace::italic, 20, "abcdefghij"),
              fonts.measure(FontFace::regular, 20, "abcdefghij"));
    EXPECT_GT(run.width, 0);
}

TEST(RichLayout, StyleTagsPickRealFaces) {
    // Each face is its own font file: its shaping differs from the upright regular one.
    FontLibrary fonts;
    struct Case {
        const char* source;
        FontFace face;
    };
    const Case cases[] = {{"[b]abcdefghij[/b]", FontFace::bold},
                          {"[i]abcdefghij", FontFace::italic},  // left open
                          {"[b][i]abcdefghij[/i][/b]", FontFace::bold_italic},
                          {"[i][b]abcdefghij[/i]", FontFace::bold_italic}};  // mis-nested: both still open
    const int upright = fonts.measure(FontFace::regular, 20, "abcdefghij");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        RichLayout layout(parse_markup(c.source), fonts, opts(20));
        ASSERT_EQ(layout.runs().size(), 1u);
        EXPECT_EQ(layout.runs()[0].face, c.face);
        EXPECT_EQ(layout.runs()[0].char_count, 10);
        EXPECT_NE(fonts.measure(c.face, 20, "abcdefghij"), upright);
    }
}

TEST(RichLayout, WrapsAtWordsWithinTheWidthAndKeepsEveryCharacter) {
    FontLibrary fonts;
    const std::string text = "the quick brown fox jumps over the lazy dog and keeps on running far away";
    for (int wrap : {90, 120, 200, 400, 5000}) {
        SCOPED_TRACE(wrap);
        const Markup m = parse_markup(text);
        RichLayout layout(m, fonts, opts(18, wrap));
        // A wrap swallows one space: text on three lines is two characters short of char_count,
        // which is what minus lines plus one says.
        int chars = 0;
        for (const auto& line : layout.lines()) EXPECT_LE(line.width, wrap);
        for (const auto& run : layout.runs()) chars += run.char_count;
        // Only the spaces swallowed by wraps are missing.
        EXPECT_EQ(chars, m.char_count - static_cast<int>(layout.lines().size()) + 1);
        for (const auto& t : line_texts(layout)) {
            EXPECT_FALSE(t.empty());
            EXPECT_NE(t.front(), ' ');
            EXPECT_NE(t.back(), ' ');
        }
    }
    RichLayout one_line(parse_markup(text), fonts, opts(18, 5000));
    EXPECT_EQ(one_line.lines().size(), 1u);
}

TEST(RichLayout, CutsAWordLongerThanTheLine) {
    FontLibrary fonts;
    // A word with no space to break at is cut between letters. Joining the lines must give back
    // the whole alphabet, so the cut neither drops nor adds one.
    RichLayout layout(parse_markup("abcdefghijklmnopqrstuvwxyz"), fonts, opts(18, 50));
    EXPECT_GT(layout.lines().size(), 2u);
    std::string joined;
    for (const auto& t : line_texts(layout)) joined += t;
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
    for (const auto& line : layout.lines()) EXPECT_LE(line.width, 50);
}

TEST(RichLayout, BreaksStylesAndCentring) {
    FontLibrary fonts;
    // [p] ends "left". After "mid" the first \n ends its line and the second leaves an empty one,
    // so there are four lines.
    RichLayout layout(parse_markup("left[p][center]mid[/center]\n\n[b]bold[/b] tail"), fonts, opts(18, 300));
    EXPECT_EQ(line_texts(layout), (std::vector<std::string>{"left", "mid", "", "bold tail"}));
    const auto& lines = layout.lines();
    EXPECT_FALSE(lines[0].centered);
    EXPECT_TRUE(lines[1].centered);
    const LayoutRun& mid = layout.runs()[lines[1].first_run];
    // One pixel of slack allows for halving an odd remainder.
    EXPECT_NEAR(mid.x, (300 - mid.width) / 2, 1);
    EXPECT_EQ(layout.runs()[lines[0].first_run].x, 0);
    EXPECT_EQ(lines[3].run_count, 2);  // bold and regular are separate runs
    EXPECT_EQ(layout.runs()[lines[3].first_run].face, FontFace::bold);
    // Lines must stack without gaps or overlap, including past the empty one.
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].y, lines[i - 1].y + lines[i - 1].height);
}

TEST(RichLayout, TypingClipsCachedRunsWithoutRenderingAgain) {
    FontLibrary fonts;
    const Markup m = parse_markup("[color=#007142]Hello[/color] there, [b]friend[/b].");
    RichLayout layout(m, fonts, opts(18));
    // Asking for each surface once gets it rendered; the count taken next is the base that the
    // typing loop must not raise.
    for (auto& run : layout.runs()) ASSERT_NE(layout.surface_of(run), nullptr);
    const long rendered = fonts.render_count();
    int last_total = 0;
    for (int k = 0; k <= m.char_count; ++k) {
        int total = 0;
        for (auto& run : layout.runs()) {
            layout.surface_of(run);
            total += layout.visible_width(run, k);
        }
        // Showing one character more may never shrink the text, and at the last count the visible
        // widths must add up to the full run widths.
        EXPECT_GE(total, last_total) << k;
        last_total = total;
    }
    EXPECT_EQ(fonts.render_count(), rendered);
    int full = 0;
    for (auto& run : layout.runs()) full += run.width;
    EXPECT_EQ(last_total, full);
    EXPECT_EQ(layout.visible_width(layout.runs()[0], 0), 0);
}

// Each library holds its own start of the font renderer: one that goes does not stop it under the
// faces another still has open.
TEST(FontLibrary, OneGoingLeavesTheOthersFacesOpen) {
    FontLibrary outer;
    const int width = outer.measure(FontFace::regular, 20, "abcdefghij");
    ASSERT_GT(width, 0);
    {
        FontLibrary inner;
        EXPECT_GT(inner.measure(FontFace::bold, 20, "abcdefghij"), 0);
    }
    // TTF_WasInit returns the number of starts not yet undone, so it must stay above zero while
    // outer lives.
    EXPECT_GT(TTF_WasInit(), 0);
    EXPECT_EQ(outer.measure(FontFace::regular, 20, "abcdefghij"), width);
    EXPECT_GT(outer.measure(FontFace::regular, 24, "abcdefghij"), width);  // a size opened afterwards
}

TEST(RichLayout, MissingFontLogsOnceAndDrawsNothing) {
    std::vector<std::string> lines;
    const int sink = eng::add_log_sink([&](eng::LogLevel, std::string_view t) { lines.emplace_back(t); });
    {
        // The layout and the measure below both ask for the regular face, and its failure must
        // still be logged just once.
        FontLibrary fonts("/nonexistent/fonts");
        RichLayout layout(parse_markup("some [b]words[/b] here"), fonts, opts(18, 100));
        for (auto& run : layout.runs()) EXPECT_EQ(layout.surface_of(run), nullptr);
        EXPECT_EQ(layout.width(), 0);
        EXPECT_EQ(fonts.measure(FontFace::regular, 18, "x"), 0);
    }
    // The sink writes into a local vector through a reference, so it must be removed before the
    // test returns.
    eng::remove_log_sink(sink);
    int regular = 0;
    // The comparison yields 0 or 1, so this counts the lines that name the regular font; lines
    // about the bold face do not matter here.
    for (const auto& l : lines) regular += l.find("Inter-Regular") != std::string::npos;
    EXPECT_EQ(regular, 1);
}

}  // namespace
