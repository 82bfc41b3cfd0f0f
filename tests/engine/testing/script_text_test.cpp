/*
 * Checks the reading of play scripts and, at the end, the placing of a window. parse_script turns
 * text into numbered lines with a verb, its words and the raw rest; script_values_match decides
 * whether a found value is what a line expects. centered_position is tested with plain numbers,
 * and no window is opened.
 */
#include "engine/testing/script_text.h"

#include <gtest/gtest.h>

#include "engine/app/window.h"

namespace eng {
namespace {

TEST(ScriptText, SplitsLinesIntoVerbsAndWords) {
    const auto p = parse_script(
        "# a comment\n"
        "\n"
        "click **/Start 10 20   # trailing comment\r\n"
        "expect Title text \"Item refined! # not a comment\"\n"
        "log trying to load  while loading\n"
        "expect Quote text \"say \\\"hi\\\"\"\n");
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.lines.size(), 4u);
    // Comment and blank lines are dropped but still counted, so click keeps its number 3.
    EXPECT_EQ(p.lines[0].number, 3);
    EXPECT_EQ(p.lines[0].verb, "click");
    EXPECT_EQ(p.lines[0].args, (std::vector<std::string>{"**/Start", "10", "20"}));
    EXPECT_EQ(p.lines[1].args.back(), "Item refined! # not a comment");
    // rest keeps the double space that splitting into words would lose.
    EXPECT_EQ(p.lines[2].rest, "trying to load  while loading");
    EXPECT_EQ(p.lines[3].args.back(), "say \"hi\"");
    EXPECT_EQ(parse_script("wait 1\nexpect A text \"open\n").error, "line 2: unterminated quote");
}

// Lists of numbers compare part by part, with or without parentheses, and need the same count;
// other text must match exactly.
TEST(ScriptText, ValuesMatchWithinAHundredth) {
    struct Case {
        const char* expected;
        const char* found;
        bool match;
    } cases[] = {
        {"1.0", "1.004", true},
        {"1.0", "1.02", false},
        {"(10, 20)", "10.001,19.995", true},
        {"10, 20", "10, 20, 30", false},
        {"true", "true", true},
        {"true", "false", false},
        {"Start", "Start", true},
        {"Start", "start", false},
        {"", "", true},
        {"1, 1, 1, 0.5", "(1, 1, 1, 0.505)", true},
        {"abc", "1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(script_values_match(c.expected, c.found), c.match) << c.expected << " vs " << c.found;
}

TEST(Window, CentresOnTheUsableAreaCountingDecorations) {
    const Rect usable{0, 32, 1920, 1048};  // a panel of 32 at the top
    const SDL_Point bare = centered_position(usable, 1280, 720, {});
    EXPECT_EQ(bare.x, 320);
    EXPECT_EQ(bare.y, 32 + 164);
    const SDL_Point framed = centered_position(usable, 1280, 720, {30, 2, 2, 2});
    EXPECT_EQ(framed.x, 320);  // 2 + 2 sides: the frame is centred, client 2 in
    // The frame is 30 + 720 + 2 = 752 high; half of the free 296 is 148, and the client starts at
    // 32 + 148 + 30 = 210.
    EXPECT_EQ(framed.y, 32 + (1048 - 752) / 2 + 30);
    const SDL_Point second = centered_position({1920, 0, 1280, 1024}, 1280, 720, {});
    EXPECT_EQ(second.x, 1920);
    EXPECT_EQ(second.y, 152);
}

}  // namespace
}  // namespace eng
