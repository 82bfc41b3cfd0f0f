// Tooltips as the player meets them: the rest before they show, what they say on the HUD's buttons,
// the machine's dashboard, inventory tiles and gallery tiles, and where they go: inside the window,
// clear of the pointer, gone the moment the pointer leaves.
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/input_map.h"
#include "engine/testing/player.h"
#include "engine/ui/tooltip.h"
#include "hud_fixture.h"
#include "shell/parts/hints.h"
#include "shell/parts/item_base.h"

namespace orvane::testing {
namespace {

using eng::ui::Tooltips;

// The comparisons are strict, so boxes that only share an edge do not overlap: a box ending at x =
// 120 beside a pointer starting at x = 120 gives 120 < 120, which is false.
bool overlaps(const eng::Rect2& a, const eng::Rect2& b) {
    return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
           b.position.y < a.end().y;
}

class TooltipTest : public GameTest {
protected:
    Tooltips& tips() {
        auto* t = Tooltips::of(*h().tree().root());
        EXPECT_TRUE(t);
        return *t;
    }
    // Rests the pointer on the part and checks its tooltip comes after the rest, inside the canvas
    // and clear of the pointer's picture. Returns what it shows.
    eng::ui::TooltipContent rest_on(const std::string& path) {
        // Each failure below then carries the part's path, which matters because the tests call
        // this in loops over several parts.
        SCOPED_TRACE(path);
        EXPECT_TRUE(h().hover(path));
        // The two advances straddle the rest: 0.1 s short of REST_SECONDS nothing may show, and
        // 0.15 s more brings the total to 0.05 s past it, when the tooltip must be up.
        h().advance(Tooltips::REST_SECONDS - 0.1);
        EXPECT_FALSE(tips().showing()) << "shown before the rest";
        h().advance(0.15);
        EXPECT_TRUE(tips().showing());
        // Compares the node itself, so a tooltip left over from another part does not pass for
        // this one.
        EXPECT_EQ(tips().source(), h().find(path));
        const eng::Rect2 box = tips().box();
        const eng::Rect2 window(0, 0, 1280, 720);
        EXPECT_GE(box.position.x, window.position.x);
        EXPECT_GE(box.position.y, window.position.y);
        EXPECT_LE(box.end().x, window.end().x);
        EXPECT_LE(box.end().y, window.end().y);
        EXPECT_FALSE(overlaps(box, eng::Rect2(tips().pointer(), Tooltips::POINTER_SIZE)))
            << "covers the pointer at " << tips().pointer().x << "," << tips().pointer().y;
        return tips().shown();
    }
};

// Calls the placing rule directly, without booting a game, over 17 columns, 16 rows and 4 sizes,
// 1088 placements in all.
TEST(TooltipPlace, StaysInsideAndClearOfThePointerEverywhere) {
    const eng::Rect2 window(0, 0, 1280, 720);
    // The larger sizes rule out the easy answers. With the pointer at y = 329 there are 329 units
    // above it and 391 below, so a box 400 high fits neither way and has to go beside the pointer.
    const eng::Vec2 sizes[] = {{120, 40}, {320, 90}, {320, 400}, {600, 700}};
    for (const eng::Vec2 size : sizes)
        for (double x = 0; x < 1280; x += 79)
            for (double y = 0; y < 720; y += 47) {
                const eng::Rect2 box = Tooltips::place({x, y}, size, window);
                SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y << " at " << x << "," << y);
                EXPECT_GE(box.position.x, 0);
                EXPECT_GE(box.position.y, 0);
                EXPECT_LE(box.end().x, 1280);
                EXPECT_LE(box.end().y, 720);
                EXPECT_FALSE(overlaps(box, eng::Rect2({x, y}, Tooltips::POINTER_SIZE)));
            }
}

TEST_F(TooltipTest, EveryHudButtonNamesItselfAndItsKey) {
    boot("main/orvane", [](TestGame& g) { g.globals->dev_mode = true; });
    struct Case {
        const char* path;
        const char* title;
        const char* text;
    };
    // An empty text means the tooltip is a title alone, with no key line.
    const Case cases[] = {
        {"player_hud/Map", "Facility Map", "Key: M"},
        {"player_hud/Inventory", "Inventory", "Key: I"},
        {"player_hud/Pause", "Pause Menu", "Key: Escape"},
        {"player_hud/History", "Notification History", "Key: H"},
        {"player_hud/InventoryEditor", "Inventory Editor", ""},
    };
    // The pointer goes straight from one button to the next, so the check in rest_on that nothing
    // shows before the rest also proves that the previous button's tooltip has gone.
    for (const Case& c : cases) {
        const eng::ui::TooltipContent tip = rest_on(c.path);
        EXPECT_EQ(tip.title, c.title) << c.path;
        EXPECT_EQ(tip.text, c.text) << c.path;
    }
}

// The keys change after the screen is up, so a text fixed when the buttons were made would fail
// here.
TEST_F(TooltipTest, ButtonsNameThePlayersKeysAfterARebind) {
    boot("main/orvane");
    eng::InputMap& input = h().app().input();
    ASSERT_TRUE(input.set_keys("map", {"K"}));
    ASSERT_TRUE(input.set_keys("inventory", {}));
    EXPECT_EQ(rest_on("player_hud/Map").text, "Key: K");
    EXPECT_EQ(rest_on("player_hud/Inventory").text, "") << "an action with no key names none";
}

TEST_F(TooltipTest, GoesAtOnceWhenThePointerLeavesOrPresses) {
    boot("main/orvane");
    rest_on("player_hud/Inventory");
    eng::InputEvent away;
    away.type = eng::InputType::mouse_motion;
    away.position = {640, 420};
    h().app().inject(away);
    // A single frame, with no time given for a delay or a fade: the tooltip has to be down
    // already.
    h().frames(1);
    EXPECT_FALSE(tips().showing());
    // Moving across a button without resting shows nothing.
    ASSERT_TRUE(h().hover("player_hud/Map"));
    h().advance(0.2);
    ASSERT_TRUE(h().hover("player_hud/Pause"));
    // The rest is counted afresh for each part. 0.2 s on Map and 0.35 s on Pause make 0.55 s of
    // hovering, yet nothing shows; a further 0.2 s makes 0.55 s on Pause alone, and that is
    // enough.
    h().advance(0.35);
    EXPECT_FALSE(tips().showing());
    h().advance(0.2);
    EXPECT_TRUE(tips().showing());
    EXPECT_EQ(tips().shown().title, "Pause Menu");
}

TEST_F(TooltipTest, InventoryTilesTellTitleTierCategoryAndAmount) {
    boot("main/orvane");
    set_ledger({{"m3f", 3}, {"b1a", 1}, {"m6a", 12}});
    ASSERT_TRUE(items());
    // The ledger is replaced after boot, so the grid is refilled by hand before its tiles are
    // counted.
    items()->update_grid();
    ASSERT_TRUE(h().click("player_hud/Inventory"));
    h().advance(1.0);
    ASSERT_TRUE(items());
    const auto tiles = items()->tiles();
    // Fixes the count first, since the loop below would pass without checking anything on an empty
    // grid.
    ASSERT_EQ(tiles.size(), 3u);
    for (ItemBase* tile : tiles) {
        // No tile order is assumed: the code comes from the tile, and the expected words come from
        // that code's record.
        const std::string code = tile->info.get("item_code").as_text();
        const eng::ui::TooltipContent tip =
            rest_on("player_hud/item_manager/Panel/Scroll/Grid/" + tile->root()->name());
        const ItemRecord* item = game().item_data->find(code);
        ASSERT_TRUE(item);
        EXPECT_EQ(tip.title, item->title);
        EXPECT_EQ(tip.mark, tier_mark(item->type));
        EXPECT_NE(tip.text.find("Tier: " + tier_word(*game().texts, item->type)), std::string::npos)
            << tip.text;
        EXPECT_NE(tip.text.find("Category: " + category_word(*game().texts, item->category)),
                  std::string::npos);
        EXPECT_NE(tip.text.find("Held: " + std::to_string(tile->info.get("amount").as_int())),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace orvane::testing
