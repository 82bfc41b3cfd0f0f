#pragma once
// Rests the pointer on a part the way a player does and checks where its tooltip goes: not before the
// rest, from the part itself, inside the 1280×720 canvas and clear of the pointer's picture.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_tree.h"
#include "engine/testing/harness_gtest.h"
#include "engine/ui/tooltip.h"

namespace screens_test {

inline bool boxes_overlap(const eng::Rect2& a, const eng::Rect2& b) {
    return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
           b.position.y < a.end().y;
}

// What the part's tooltip shows once the pointer has rested on it (empty content when it never shows).
inline eng::ui::TooltipContent rest_on(eng::Harness& h, const std::string& path) {
    SCOPED_TRACE(path);
    using eng::ui::Tooltips;
    Tooltips* tips = Tooltips::of(*h.tree().root());
    EXPECT_TRUE(tips);
    if (!tips) return {};
    EXPECT_OK(h.hover(path));
    h.advance(Tooltips::REST_SECONDS - 0.1);
    EXPECT_FALSE(tips->showing()) << "shown before the rest";
    h.advance(0.15);
    EXPECT_TRUE(tips->showing());
    if (!tips->showing()) return {};
    EXPECT_EQ(tips->source(), h.find(path));
    const eng::Rect2 box = tips->box();
    EXPECT_GT(box.size.x, 0);
    EXPECT_GE(box.position.x, 0);
    EXPECT_GE(box.position.y, 0);
    EXPECT_LE(box.end().x, 1280);
    EXPECT_LE(box.end().y, 720);
    EXPECT_FALSE(boxes_overlap(box, eng::Rect2(tips->pointer(), Tooltips::POINTER_SIZE)))
        << "covers the pointer at " << tips->pointer().x << "," << tips->pointer().y;
    return tips->shown();
}

}  // namespace screens_test
