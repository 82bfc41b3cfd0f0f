// The item on each platform carries its tier's mark besides its colours: the same mark the tiles
// and tooltips use, at one spot in front of the item's feet whatever the picture's display offset,
// mirrored on the output side, and gone with its picture.
#include "engine/render/picture_nodes.h"
#include "machine_fixture.h"

namespace machine_test {
namespace {

constexpr const char* INTAKE_POINT = "Doors/IntakePlatform/item_spawnpoint";
constexpr const char* OUTPUT_POINT = "Doors/OutputPlatform/item_spawnpoint";

eng::Sprite* mark_of(eng::Sprite* picture) {
    return picture ? picture->find_as<eng::Sprite>("TierMark") : nullptr;
}

void expect_near(eng::Vec2 got, eng::Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 0.01);
    EXPECT_NEAR(got.y, want.y, 0.01);
}

TEST_F(MachineTest, PlatformItemsCarryTheirTierMarkAtAFixedSpot) {
    // c4g has the largest display offset of the catalogue, m3f a small one.
    open(true, with_items({{"m3f", 1}, {"c4g", 1}}, 1000));
    h().advance(1.1);
    const auto* intake_point = dynamic_cast<eng::Node2D*>(h().find(INTAKE_POINT));
    const auto* output_point = dynamic_cast<eng::Node2D*>(h().find(OUTPUT_POINT));
    ASSERT_TRUE(intake_point && output_point);
    const eng::Vec2 intake = intake_point->global_position();
    const eng::Vec2 output = output_point->global_position();
    const double size = orvane::Orvane::PLATFORM_MARK_SIZE;
    const eng::Vec2 at{orvane::Orvane::PLATFORM_MARK_X, orvane::Orvane::PLATFORM_MARK_Y};

    for (const auto& [code, picture] :
         {std::pair{"c4g", "art/ui/tier_mark_4.svg"}, std::pair{"m3f", "art/ui/tier_mark_3.svg"}}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(place(code));
        eng::Sprite* mark = mark_of(machine().item_to_be_refined);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->texture_path(), picture);
        EXPECT_TRUE(mark->is_visible_in_tree());
        expect_near(mark->global_position(), intake + at);
        expect_near(mark->draw_size(), {size, size});
    }
    // The first item went back to the inventory, and its mark with its picture.
    EXPECT_EQ(machine().item_to_be_refined->parent()->child_count(), 1u);

    ASSERT_TRUE(turn_to("1:1"));
    ASSERT_OK(h().click(CONFIRM));
    h().advance(5.2);
    ASSERT_TRUE(machine().output.has_value());
    eng::Sprite* mark = mark_of(machine().output_item);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->texture_path(), "art/ui/tier_mark_3.svg");  // 1:1 keeps the intake's tier
    expect_near(mark->global_position(), output + eng::Vec2{-at.x - size, at.y});
}

}  // namespace
}  // namespace machine_test
