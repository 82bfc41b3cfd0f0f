#include "engine/ui/text_view.h"

#include <gtest/gtest.h>

#include "engine/text/font.h"

namespace {

using eng::ui::TextView;

TEST(TextView, MovingScaleReusesRastersAndRestingScaleIsExact) {
    eng::text::FontLibrary fonts;
    TextView view(fonts);
    view.set_text("Room 4 [b]intake[/b]", true);
    view.set_font_size(18);
    view.set_wrap(true);
    view.measure(200, 1.0);
    int rebuilds = 0;
    double last = view.layout_scale();
    // A camera zooming 1.0 -> 1.5 -> 1.0 over a second, one call a frame.
    for (int frame = 1; frame <= 60; ++frame) {
        const double k = frame / 30.0;
        const double scale = 1.0 + 0.5 * (k < 1 ? k : 2 - k);
        view.measure(200, scale);
        SCOPED_TRACE(scale);
        // Never drawn blown up, never more than the headroom larger than shown.
        EXPECT_GE(view.layout_scale(), scale - 1e-9);
        EXPECT_LE(view.layout_scale(), scale * 1.19 + 1e-9);
        rebuilds += view.layout_scale() != last;
        last = view.layout_scale();
    }
    EXPECT_LE(rebuilds, 8);
    // Held still, the text is made at its exact scale within a few frames.
    for (int i = 0; i < 4; ++i) view.measure(200, 1.37);
    EXPECT_DOUBLE_EQ(view.layout_scale(), 1.37);
    // A new width at rest is laid out at once, at the exact scale.
    view.measure(200, 1.37);
    view.measure(120, 1.37);
    EXPECT_DOUBLE_EQ(view.layout_scale(), 1.37);
}

}  // namespace
