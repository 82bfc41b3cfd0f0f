/*
 * Checks how a window of any size maps to the fixed 1280x720 canvas and back. The first test walks
 * a table of window sizes and follows the far corner outwards and the window's centre inwards; the
 * second asks for points in the bars or off the window, which give no canvas point.
 */
#include "engine/app/viewport.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

struct LetterboxCase {
    int window_w, window_h;
    double scale, left, top;
};

TEST(Viewport, LetterboxesTheCanvasInAnyWindow) {
    const LetterboxCase cases[] = {
        {1280, 720, 1.0, 0, 0},
        {1920, 1080, 1.5, 0, 0},
        {1024, 768, 0.8, 0, 96},   // 4:3: bars above and below
        {2000, 720, 1.0, 360, 0},  // wide: bars left and right
    };
    // The smaller of the two ratios is the scale and the spare room is halved: for 1024x768,
    // 1024/1280 = 0.8 beats 768/720, and (768 - 576) / 2 = 96.
    for (const auto& c : cases) {
        Viewport v(c.window_w, c.window_h);
        SCOPED_TRACE(std::to_string(c.window_w) + "x" + std::to_string(c.window_h));
        EXPECT_DOUBLE_EQ(v.scale(), c.scale);
        EXPECT_DOUBLE_EQ(v.left(), c.left);
        EXPECT_DOUBLE_EQ(v.top(), c.top);
        // The canvas corners map to the letterbox corners and back.
        const auto far = v.to_window(CANVAS_WIDTH, CANVAS_HEIGHT);
        EXPECT_DOUBLE_EQ(far.x, c.left + CANVAS_WIDTH * c.scale);
        EXPECT_DOUBLE_EQ(far.y, c.top + CANVAS_HEIGHT * c.scale);
        const auto mid = v.to_canvas(c.window_w / 2.0, c.window_h / 2.0);
        ASSERT_TRUE(mid);
        EXPECT_DOUBLE_EQ(mid->x, 640);
        EXPECT_DOUBLE_EQ(mid->y, 360);
    }
}

TEST(Viewport, PointsInTheBarsAreNotOnTheCanvas) {
    Viewport four_three(1024, 768);
    EXPECT_FALSE(four_three.to_canvas(512, 50));   // top bar
    EXPECT_FALSE(four_three.to_canvas(512, 700));  // bottom bar
    ASSERT_TRUE(four_three.to_canvas(0, 96));
    EXPECT_DOUBLE_EQ(four_three.to_canvas(1023, 96)->x, 1023 / 0.8);

    Viewport full_hd(1920, 1080);
    EXPECT_FALSE(full_hd.to_canvas(-1, 10));
    // The right edge is exclusive: x runs from 0 to 1919.
    EXPECT_FALSE(full_hd.to_canvas(1920, 10));
    const auto p = full_hd.to_canvas(960, 540);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x, 640);

    Viewport wide(2000, 720);
    EXPECT_FALSE(wide.to_canvas(100, 360));
    EXPECT_TRUE(wide.to_canvas(400, 360));
}

}  // namespace
}  // namespace eng
