/*
 * Builds the item catalogue from the shipped content and pins its lookups, its counts per category
 * and tier, the records it hands out as values, and its refine costs and times. The expected
 * numbers are literals, so a change to the content has to be matched here. No ItemData is shared
 * between tests.
 */
#include "rules/item_data.h"

#include "fixture.h"

using orvane::ItemData;

TEST(ItemData, CatalogueLookupsAndPlaceholder) {
    const ItemData data(rules_test::shipped_content().items());
    // 202 items plus the placeholder, which sits at index 0 and moves the first real item to index
    // 1.
    ASSERT_EQ(data.arr().size(), 203u);
    EXPECT_EQ(data.arr().front().code, "");
    EXPECT_EQ(data.arr()[1].code, "m1a");
    EXPECT_EQ(data.arr().back().code, "c5k");

    const auto* m3f = data.find("m3f");
    ASSERT_NE(m3f, nullptr);
    EXPECT_EQ(m3f->category, ItemData::METAL);
    EXPECT_EQ(m3f->type, ItemData::ONE);

    const auto* placeholder = data.find("");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->type, "");
    // The placeholder's type is text in the struct but null in the record value; an unknown code
    // has no record in either form.
    EXPECT_TRUE(data.record_value("").get("type").is_null());
    EXPECT_EQ(placeholder->icon, ItemData::testicon);
    EXPECT_EQ(data.find("m9z"), nullptr);
    EXPECT_TRUE(data.record_value("zzz").is_null());

    EXPECT_EQ(ItemData::settings[2], "1:1");
    EXPECT_EQ(ItemData::settings[5], "ultra");
}

TEST(ItemData, CountsPerCategoryAndTierMatchTheCodeTable) {
    const ItemData data(rules_test::shipped_content().items());
    // Rows follow ItemData::categories and columns ItemData::settings. The rows add up to 64, 50,
    // 42 and 46, which makes the 202 checked below.
    const int expected[4][6] = {
        {11, 11, 11, 15, 9, 7}, {10, 8, 10, 11, 11, 0}, {10, 7, 9, 8, 8, 0}, {9, 8, 10, 8, 11, 0}};
    size_t total = 0;
    for (size_t c = 0; c < 4; ++c)
        for (size_t t = 0; t < 6; ++t) {
            const auto& codes = data.codes_of(ItemData::categories[c], ItemData::settings[t]);
            EXPECT_EQ(static_cast<int>(codes.size()), expected[c][t])
                << ItemData::categories[c] << "/" << ItemData::settings[t];
            total += codes.size();
        }
    EXPECT_EQ(total, 202u);  // the placeholder is in no category and no tier
}

TEST(ItemData, RecordCopiesKeepFieldOrderAndNeverReachTheCatalogue) {
    const ItemData data(rules_test::shipped_content().items());
    eng::Value m6g = data.record_value("m6g");
    // m6g has a second category, while m1a below lacks the category2 key altogether instead of
    // holding null there.
    EXPECT_EQ(m6g.map()->keys(),
              (std::vector<std::string>{"title", "desc", "category", "category2", "type", "img", "icon"}));
    m6g["category"] = "changed";
    EXPECT_EQ(data.find("m6g")->category, "metal");
    EXPECT_EQ(data.record_value("m1a").map()->keys(),
              (std::vector<std::string>{"title", "desc", "category", "type", "img", "icon"}));
}

TEST(ItemData, FineCostFollowsTheUpgradeLevelAndNothingElseMoves) {
    ItemData data(rules_test::shipped_content().items());
    const std::vector<std::pair<std::string_view, int64_t>> others = {
        {"rough", 50}, {"coarse", 100}, {"1:1", 150}, {"veryfine", 800}, {"ultra", 1000}};
    for (int64_t level = 0; level <= 9; ++level) {
        // Level 2 still costs 200 and level 3 is the first to cost 150.
        data.sync_refine_power(level);
        EXPECT_EQ(data.refine_power("fine"), level >= 3 ? 150 : 200) << "upgrade level " << level;
        for (const auto& [setting, cost] : others) EXPECT_EQ(data.refine_power(setting), cost) << setting;
    }
    EXPECT_DOUBLE_EQ(data.refine_timers("veryfine"), 12.0);
    EXPECT_DOUBLE_EQ(data.refine_timers("ultra"), 30.0);
    EXPECT_EQ(data.refine_power("medium"), 0);
}
