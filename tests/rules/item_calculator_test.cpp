#include "rules/item_calculator.h"

#include <map>
#include <set>

#include "fixture.h"

using orvane::ItemCalculator;
using orvane::ItemData;
using orvane::OutputLine;

namespace {

struct Calc : rules_test::Game {
    eng::Random random{1};
    ItemCalculator calc{item_data, globals.game_data, random};

    std::string tier_of(const std::string& code) const { return item_data.find(code)->type; }
    std::string category_of(const std::string& code) const { return item_data.find(code)->category; }
};

// A metal intake of each tier, rough to ultra.
const std::string METAL_BY_TIER[6] = {"m1a", "m2a", "m3f", "m4a", "m5a", "m6a"};
const std::string_view SETTINGS[5] = {"rough", "coarse", "1:1", "fine", "veryfine"};

}  // namespace

// Output tier and amount of every single-line case, straight from the refining table, with and without the
// rough-to-fine upgrade. Coarse runs of fine and higher items split and are tested below.
TEST(ItemCalculator, SingleOutcomesFollowTheTierTableAndBudgets) {
    struct Row {
        const char* tier[5];
        int amount[5];
    };
    // Rows: intake tier rough .. ultra; columns: setting rough .. veryfine. "" marks a split case.
    const Row plain[6] = {
        {{"rough", "coarse", "rough", "1:1", "fine"}, {1, 1, 1, 1, 1}},
        {{"rough", "coarse", "coarse", "fine", "veryfine"}, {1, 1, 1, 1, 1}},
        {{"rough", "coarse", "1:1", "fine", "veryfine"}, {2, 1, 1, 1, 1}},
        {{"rough", "", "fine", "fine", "veryfine"}, {3, 0, 1, 1, 1}},
        {{"rough", "", "veryfine", "fine", "ultra"}, {4, 0, 1, 1, 1}},
        {{"rough", "", "ultra", "fine", "veryfine"}, {5, 0, 1, 1, 1}},
    };
    for (bool improved : {false, true}) {
        Calc t;
        t.globals.set_improved_rough_to_fine_conversion(improved);
        for (int in = 0; in < 6; ++in)
            for (int s = 0; s < 5; ++s) {
                std::string want = plain[in].tier[s];
                if (want.empty()) continue;
                if (improved && in == 0 && s == 3) want = "fine";
                const auto out = t.calc.get_item(METAL_BY_TIER[in], SETTINGS[s]);
                ASSERT_EQ(out.size(), 1u);
                SCOPED_TRACE(METAL_BY_TIER[in] + " at " + std::string(SETTINGS[s]));
                EXPECT_EQ(t.tier_of(out[0].item_code), want);
                EXPECT_EQ(t.category_of(out[0].item_code), "metal");
                EXPECT_NE(out[0].item_code, METAL_BY_TIER[in]);
                EXPECT_EQ(out[0].amount, plain[in].amount[s]);
            }
    }
}

TEST(ItemCalculator, OutputIncreaseReachesOnlySplitAndFallbackLines) {
    Calc t;
    t.globals.set_output_increase(1);
    // A single outcome keeps its budget even when the drawn item is rough.
    EXPECT_EQ(t.calc.get_item("m4a", "rough")[0].amount, 3);
    EXPECT_EQ(t.calc.update_output_number("m1a"), 1);
    EXPECT_EQ(t.calc.update_output_number("m2c"), 1);
    EXPECT_EQ(t.calc.update_output_number("m3f"), 0);
    EXPECT_EQ(t.calc.update_output_number("nope"), 0);
}

// The largest output increase a record may hold tops every line it reaches out at the largest amount.
TEST(ItemCalculator, TheLargestOutputIncreaseSaturatesTheLinesItReaches) {
    Calc t;
    t.globals.set_output_increase(INT64_MAX);
    for (int run = 0; run < 20; ++run) {
        for (const auto& line : t.calc.get_item("m6a", "coarse")) EXPECT_EQ(line.amount, INT64_MAX);
    }
    // The fallback of a rough item that cannot be refined at a setting.
    const auto back = t.calc.get_item("m1a", "ultra");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], (OutputLine{"m1a", INT64_MAX}));
}

TEST(ItemCalculator, UnrefinableIntakesComeBackUnchanged) {
    Calc t;
    // Organic, rodent and cadaver have no ultra tier; an unknown code is handed back as well.
    for (const char* code : {"b5a", "r5h", "c5k"})
        EXPECT_EQ(t.calc.get_item(code, "veryfine"), (std::vector<OutputLine>{{code, 1}})) << code;
    EXPECT_EQ(t.calc.get_item("x9x", "fine"), (std::vector<OutputLine>{{"x9x", 1}}));
    // A code already remembered that comes back as the fallback keeps its place in the memory.
    t.calc.append_last_item("b5a");
    t.calc.append_last_item("b5b");
    t.calc.get_item("b5a", "veryfine");
    EXPECT_EQ(t.calc.last_items("organic", "veryfine"), (std::vector<std::string>{"b5a", "b5b"}));
}

// Fine and higher items at "coarse" split into up to three rough/coarse lines within the budget.
TEST(ItemCalculator, SplitOutcomesStayWithinTheirBudget) {
    struct Case {
        const char* intake;
        int64_t budget;
    };
    for (int64_t increase : {0, 1}) {
        for (const Case& c : {Case{"m4a", 2}, Case{"b5a", 3}, Case{"m6a", 4}}) {
            Calc t;
            t.globals.set_output_increase(increase);
            std::set<size_t> line_counts;
            for (int run = 0; run < 400; ++run) {
                const auto out = t.calc.get_item(c.intake, "coarse");
                ASSERT_GE(out.size(), 1u);
                ASSERT_LE(out.size(), 3u);
                line_counts.insert(out.size());
                int64_t sum = 0;
                for (const auto& line : out) {
                    const std::string tier = t.tier_of(line.item_code);
                    EXPECT_TRUE(tier == "rough" || tier == "coarse") << line.item_code;
                    EXPECT_EQ(t.category_of(line.item_code), t.category_of(c.intake));
                    EXPECT_GE(line.amount, 1 + increase);
                    sum += line.amount - increase;
                }
                // Each line draws at most what is left, so without the increase the total fits the budget.
                EXPECT_LE(sum, c.budget) << c.intake;
                if (c.budget == 2 && increase == 1) {
                    EXPECT_EQ(out.size(), 1u);
                    EXPECT_TRUE(out[0].amount == 2 || out[0].amount == 3);
                }
            }
            if (c.budget == 4 && increase == 0) {
                EXPECT_EQ(line_counts, (std::set<size_t>{1, 2, 3}));
            }
        }
    }
}

TEST(ItemCalculator, MemoryHoldsTierSizeMinusThreeDropsTheOldestAndIsNeverDrawn) {
    Calc t;
    const std::vector<std::string> rough = t.item_data.codes_of("metal", "rough");  // 11 codes
    ASSERT_EQ(t.calc.memory_capacity(0, 0), 8);
    EXPECT_EQ(t.calc.memory_capacity(0, 5), 4);  // metal ultra
    EXPECT_EQ(t.calc.memory_capacity(2, 1), 4);  // rodent coarse
    EXPECT_EQ(t.calc.memory_capacity(3, 4), 8);  // cadaver veryfine
    EXPECT_EQ(t.calc.memory_capacity(1, 5), 0);  // organic has no ultra
    for (int i = 0; i < 9; ++i) t.calc.append_last_item(rough[static_cast<size_t>(i)]);
    const auto& memory = t.calc.last_items("metal", "rough");
    EXPECT_EQ(memory, std::vector<std::string>(rough.begin() + 1, rough.begin() + 9));
    // Known codes do not move; other tiers and the placeholder do not enter.
    t.calc.append_last_item(rough[4]);
    t.calc.append_last_item("");
    t.calc.append_last_item("zzz");
    EXPECT_EQ(memory, std::vector<std::string>(rough.begin() + 1, rough.begin() + 9));

    // Fine metal at "rough" draws only from the three free codes, and each draw joins the memory.
    std::set<std::string> drawn;
    for (int run = 0; run < 200; ++run) {
        const std::vector<std::string> before = memory;
        const std::string code = t.calc.get_item("m4a", "rough")[0].item_code;
        drawn.insert(code);
        EXPECT_EQ(std::find(before.begin(), before.end(), code), before.end()) << code << " was remembered";
        EXPECT_EQ(memory.back(), code);
        EXPECT_EQ(memory.size(), 8u);
    }
    EXPECT_EQ(drawn.size(), 11u);  // the window moves on, so every code comes round
}

TEST(ItemCalculator, FreshDrawsAreUniformOverTheFreeCodes) {
    Calc t;
    // m3f at "1:1": ten other metal 1:1 codes. With the memory emptied before each run every one of them
    // should come out about a tenth of the time.
    std::map<std::string, int> counts;
    const int runs = 20000;
    for (int run = 0; run < runs; ++run) {
        ItemCalculator fresh(t.item_data, t.globals.game_data, t.random);
        const auto out = fresh.get_item("m3f", "1:1");
        ASSERT_EQ(out.size(), 1u);
        EXPECT_NE(out[0].item_code, "m3f");
        EXPECT_EQ(t.tier_of(out[0].item_code), "1:1");
        ++counts[out[0].item_code];
    }
    ASSERT_EQ(counts.size(), 10u);
    for (const auto& [code, n] : counts) EXPECT_NEAR(n, runs / 10, runs / 10 * 0.15) << code;
}

TEST(ItemCalculator, SetupTimesAndCatalogueFields) {
    Calc t;
    EXPECT_DOUBLE_EQ(t.calc.get_setting_timer("m5a", "veryfine"), 30.0);
    EXPECT_DOUBLE_EQ(t.calc.get_setting_timer("b5a", "veryfine"), 30.0);
    EXPECT_DOUBLE_EQ(t.calc.get_setting_timer("m4a", "veryfine"), 12.0);
    EXPECT_DOUBLE_EQ(t.calc.get_setting_timer("m5a", "fine"), 8.0);
    EXPECT_DOUBLE_EQ(t.calc.get_setting_timer("m1a", "rough"), 3.0);
    EXPECT_EQ(t.calc.get_item_category("r2a"), "rodent");
    EXPECT_EQ(t.calc.get_item_type("r2a"), "coarse");
    EXPECT_EQ(t.calc.get_item_type(""), "");
}

TEST(ItemCalculator, TierSizesAreCountedFromTheCatalogue) {
    Calc t;
    const int shipped[4][6] = {
        {11, 11, 11, 15, 9, 7},
        {10, 8, 10, 11, 11, 0},
        {10, 7, 9, 8, 8, 0},
        {9, 8, 10, 8, 11, 0},
    };
    for (size_t c = 0; c < 4; ++c)
        for (size_t t6 = 0; t6 < 6; ++t6)
            EXPECT_EQ(t.calc.items_type_size_dict[c][t6], shipped[c][t6]) << c << "/" << t6;

    // One item fewer in a tier shrinks that tier's memory with it.
    auto items = rules_test::shipped_content().items();
    items.erase(std::find_if(items.begin(), items.end(), [](const auto& i) { return i.code == "r2g"; }));
    const ItemData short_one(items);
    eng::Random random{1};
    const ItemCalculator calc(short_one, t.globals.game_data, random);
    EXPECT_EQ(calc.items_type_size_dict[2][1], 6);
    EXPECT_EQ(calc.memory_capacity(2, 1), 3);
    EXPECT_EQ(calc.items_type_size_dict[2][2], 9);
}
