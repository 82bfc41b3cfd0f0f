#include "engine/ui/text_buffer.h"

#include <gtest/gtest.h>

using eng::ui::TextBuffer;

namespace {

TEST(TextBuffer, TypingDeletingAndMovingByCharacterAndWord) {
    TextBuffer b;
    b.set_text("h\xc3\xa9llo world");  // é is two bytes
    EXPECT_EQ(b.caret(), b.text().size());
    b.move_left(false, true);
    EXPECT_EQ(b.text().substr(b.caret()), "world");
    b.backspace();
    EXPECT_EQ(b.text(), "h\xc3\xa9lloworld");
    b.set_caret(0);
    b.move_right();
    b.move_right();  // over the two-byte letter in one step
    EXPECT_EQ(b.caret(), 3u);
    b.backspace();
    EXPECT_EQ(b.text(), "hlloworld");
    b.set_caret(2);  // inside nothing odd; now snap a caret put inside a letter
    b.set_text("\xe2\x9c\x93x");
    b.set_caret(1);
    EXPECT_EQ(b.caret(), 0u);
    b.del();
    EXPECT_EQ(b.text(), "x");
    EXPECT_FALSE(TextBuffer().backspace());
    EXPECT_FALSE(TextBuffer().del());
}

TEST(TextBuffer, SelectionReplaceAndClipboard) {
    TextBuffer b;
    b.set_text("alpha beta gamma");
    b.set_caret(6);
    b.move_right(true, true);  // select "beta"
    EXPECT_EQ(b.selected_text(), "beta");
    eng::ui::set_clipboard_text(b.selected_text());
    b.insert("BETA");
    EXPECT_EQ(b.text(), "alpha BETA gamma");
    EXPECT_FALSE(b.has_selection());
    b.move_home();
    b.insert(eng::ui::clipboard_text());
    EXPECT_EQ(b.text(), "betaalpha BETA gamma");
    b.select_all();
    EXPECT_TRUE(b.backspace());
    EXPECT_EQ(b.text(), "");
    // A selection made leftwards collapses to its left end on a plain move left.
    b.set_text("abcd");
    b.move_left(true);
    b.move_left(true);
    b.move_left();
    EXPECT_EQ(b.caret(), 2u);
}

TEST(TextBuffer, SingleLineFlattensBreaksMultiLineKeepsThem) {
    TextBuffer one;
    one.set_text("a\r\nb\tc\x01");
    EXPECT_EQ(one.text(), "a b c");
    TextBuffer many(true);
    many.set_text("{\n\t\"k\": 1\r\n}");
    EXPECT_EQ(many.text(), "{\n\t\"k\": 1\n}");
    EXPECT_EQ(many.line_count(), 3u);
}

TEST(TextBuffer, LinesKeepTheColumnMovingUpAndDown) {
    TextBuffer b(true);
    b.set_text("long line here\nab\nanother long one");
    b.set_caret(10);  // line 0, column 10
    b.move_lines(1);
    EXPECT_EQ(b.caret_line(), 1u);
    EXPECT_EQ(b.caret_column(), 2u);  // clamped to the short line
    b.move_lines(1);
    EXPECT_EQ(b.caret_line(), 2u);
    EXPECT_EQ(b.caret_column(), 10u);  // the goal column comes back
    b.move_lines(-10, true);
    EXPECT_EQ(b.caret_line(), 0u);
    EXPECT_EQ(b.selected_text(), "here\nab\nanother lo");
    b.move_end();
    EXPECT_EQ(b.caret(), 14u);
    b.move_lines(99);
    b.move_home();
    EXPECT_EQ(b.line_range(2), (std::pair<size_t, size_t>{18, b.text().size()}));
    EXPECT_EQ(b.caret(), 18u);
}

}  // namespace
