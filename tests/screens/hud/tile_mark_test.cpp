// Item tiles tell the tier by a mark as well as by colour: the inventory panel's tiles (which the
// machine, hallway and research pickers all open) show each item's tier mark, and a tile refilled
// with a record of no tier shows none.
#include <string>
#include <variant>

#include "engine/render/picture_nodes.h"
#include "hud_fixture.h"
#include "shell/parts/hints.h"
#include "shell/parts/item_base.h"

namespace orvane::testing {
namespace {

class TileMarkTest : public GameTest {};

TEST_F(TileMarkTest, EveryTierShowsItsOwnMarkAndARecordWithoutTierNone) {
    boot("main/orvane", [](TestGame& g) {
        eng::ValueMap& m = *g.globals->item_list().map();
        m.clear();
        for (const char* code : {"m1a", "b2a", "r3a", "c4a", "m5a", "m6a"})
            m.set(code, eng::Value::map_of({{"item_code", code}, {"amount", 1}}));
    });
    const auto tiles = items()->tiles();
    ASSERT_EQ(tiles.size(), 6u);
    for (int tier = 1; tier <= 6; ++tier) {
        ItemBase* tile = tiles[tier - 1];
        SCOPED_TRACE(tile->root()->name());
        const std::string mark =
            "player_hud/item_manager/Panel/Scroll/Grid/" + tile->root()->name() + "/TierMark";
        EXPECT_TRUE(h().is_visible(mark));
        const std::string picture = std::get<std::string>(h().property(mark, "texture"));
        EXPECT_EQ(picture, "art/ui/tier_mark_" + std::to_string(tier) + ".svg");
        EXPECT_EQ(picture, tier_mark_picture(tile->info.get("type").as_text()));
    }
    // The placeholder record has no tier: a tile showing it must not keep the last tier's mark.
    ItemBase* tile = tiles[5];
    tile->set_info(game().item_data->record_value(""));
    EXPECT_FALSE(tile->root()->find_as<eng::TextureRect>("TierMark")->is_visible_in_tree());
}

}  // namespace
}  // namespace orvane::testing
