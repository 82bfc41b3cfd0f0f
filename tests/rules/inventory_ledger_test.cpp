/*
 * Pins down the functions that read and change an inventory, a map from item code to an entry
 * repeating the code beside an amount. Changes are made in place on the map that is passed in,
 * whether it was built by hand or belongs to a game's record. Questions about categories, and the
 * starter grants built on them, also need the item data to turn a code into its category and type.
 * Insertion order is part of the contract, so many checks compare whole sequences.
 */
#include "rules/inventory_ledger.h"

#include <map>

#include "fixture.h"

using eng::Value;
using namespace orvane;

namespace {

// Writes the entries directly, without add_item, so a test can set up states such as an amount of
// 0.
Value ledger(std::initializer_list<std::pair<const char*, int64_t>> entries) {
    Value list = Value::new_map();
    for (const auto& [code, amount] : entries)
        list[code] = Value::map_of({{"item_code", code}, {"amount", amount}});
    return list;
}

// Lists the pairs in map order, so comparing the result checks positions as well as amounts. Each
// entry must be a map with an amount.
std::vector<std::pair<std::string, int64_t>> contents(const Value& list) {
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& [key, entry] : *list.map()) out.emplace_back(key, entry.get("amount").as_int());
    return out;
}

}  // namespace

TEST(InventoryLedger, AddItemKeepsOrderAndRemovesWhatFallsToZero) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int64_t>> steps;
        std::vector<std::pair<std::string, int64_t>> after;
    };
    // Every case starts from m3f x1, b1a x3.
    const Case cases[] = {
        {"take the last one", {{"m3f", -1}}, {{"b1a", 3}}},
        {"removed then re-added goes last", {{"m3f", -1}, {"m3f", 1}}, {{"b1a", 3}, {"m3f", 1}}},
        {"taking more than held removes", {{"b1a", -5}}, {{"m3f", 1}}},
        {"zero for an absent key does nothing", {{"r1a", 0}}, {{"m3f", 1}, {"b1a", 3}}},
        {"negative for an absent key does nothing", {{"r1a", -2}}, {{"m3f", 1}, {"b1a", 3}}},
        {"new key appended", {{"c1a", 4}}, {{"m3f", 1}, {"b1a", 3}, {"c1a", 4}}},
        {"present key keeps its place", {{"m3f", 2}}, {{"m3f", 3}, {"b1a", 3}}},
    };
    for (const Case& c : cases) {
        Value list = ledger({{"m3f", 1}, {"b1a", 3}});
        // The steps run one after another on the same list, which is how a case can remove a key
        // and then add it back.
        for (const auto& [key, amount] : c.steps) add_item(*list.map(), key, amount);
        EXPECT_EQ(contents(list), c.after) << c.name;
        for (const auto& [key, entry] : *list.map()) {
            // Holds for untouched, changed and newly added entries alike: two fields, in this
            // order.
            EXPECT_EQ(entry.map()->keys(), (std::vector<std::string>{"item_code", "amount"})) << c.name;
            EXPECT_EQ(entry.get("item_code").as_text(), key);
        }
    }
}

TEST(InventoryLedger, ChangesReachTheRecordItIsBoundTo) {
    rules_test::Game game;
    Value bound = game.globals.item_list();
    // The record is read again below instead of through bound, which shows that the two share one
    // map.
    add_item(*bound.map(), "m1a", 2);
    EXPECT_EQ(game.globals.game_data.get("item_list").get("m1a").get("amount").as_int(), 2);
}

TEST(InventoryLedger, AmountsAndCategoriesCopeWithZeroEntriesAndStrangeKeys) {
    rules_test::Game game;
    EXPECT_EQ(get_amounts(*Value::new_map().map()), 0);
    EXPECT_EQ(get_amounts(*ledger({{"m3f", 2}, {"b1a", 3}}).map()), 5);

    // An entry with amount 0 (from the developer editor) still counts as holding its category.
    Value list = ledger({{"b2a", 0}});
    // Presence of the key decides, not the amount.
    EXPECT_TRUE(item_list_has(*list.map(), game.item_data, "organic"));
    EXPECT_FALSE(item_list_has(*list.map(), game.item_data, "metal"));

    // A hand-edited save: keys that name no item, and an entry that is not a record.
    rules_test::LogCatcher log;
    list["junk"] = Value::map_of({{"item_code", "junk"}, {"amount", 4}});
    list["x"] = "not an entry";
    EXPECT_FALSE(item_list_has(*list.map(), game.item_data, "metal"));
    EXPECT_FALSE(get_item_info(*list.map(), game.item_data, "junk"));
    // The unknown code still counts towards the total while the malformed entry adds nothing: 0
    // for b2a, 4 for junk and 0 for x make 4.
    EXPECT_EQ(get_amounts(*list.map()), 4);
    EXPECT_FALSE(log.lines.empty());
    // The text under x is replaced by a proper entry that counts from zero, giving 2.
    add_item(*list.map(), "x", 2);
    EXPECT_EQ(list.get("x"), Value::map_of({{"item_code", "x"}, {"amount", 2}}));
    // Edited amounts at the edge of the range neither wrap nor go negative.
    list["m1a"] = Value::map_of({{"item_code", "m1a"}, {"amount", INT64_MAX}});
    // Adding 5 to the largest value would overflow, which is undefined for signed integers, so the
    // sum has to stop at the maximum. The total below has to stop there too, with 4 and 2 from the
    // other entries on top.
    add_item(*list.map(), "m1a", 5);
    EXPECT_EQ(list.get("m1a").get("amount").as_int(), INT64_MAX);
    EXPECT_EQ(get_amounts(*list.map()), INT64_MAX);
}

TEST(InventoryLedger, ViewRecordIsACopyTakenAtTheTimeOfTheCall) {
    rules_test::Game game;
    Value list = ledger({{"m3f", 2}});
    const auto view = get_item_info(*list.map(), game.item_data, "m3f");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->map()->keys(), (std::vector<std::string>{"title", "desc", "category", "type", "img",
                                                             "icon", "item_code", "amount", "item_id"}));
    EXPECT_EQ(view->get("type").as_text(), "1:1");
    EXPECT_EQ(view->get("item_id").as_text(), "m3f");
    add_item(*list.map(), "m3f", 5);
    // The list now holds 7 while the view still says 2, so a caller that wants the current amount
    // must ask again.
    EXPECT_EQ(view->get("amount").as_int(), 2);
    (*view->map())["category"] = "changed";
    EXPECT_EQ(game.item_data.find("m3f")->category, "metal");
    // Empty because the item is not held, even though the catalogue knows it.
    EXPECT_FALSE(get_item_info(*list.map(), game.item_data, "m1a"));
}

TEST(InventoryLedger, StarterGrantKeepsTheOpenCategoriesStocked) {
    rules_test::Game game;
    const std::vector<std::string> all = {"metal", "organic", "rodent", "cadaver"};
    for (int64_t level = 0; level <= 5; ++level) {
        const auto kept = categories_kept_stocked(level);
        // Levels 1 to 4 open that many categories from the front of the list, so level 3 gives
        // metal, organic and rodent. Levels 0 and 5 lie outside the range and give none.
        const size_t n = level >= 1 && level <= 4 ? static_cast<size_t>(level) : 0;
        EXPECT_EQ(kept, std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(n))) << level;
    }
    EXPECT_EQ(append_items(game.item_data, "cadaver"),
              (std::vector<std::string>{"c1a", "c1b", "c1c", "c1d", "c1e", "c1f", "c1g", "c1h", "c1i"}));
    EXPECT_EQ(append_items(game.item_data, "metal").size(), 11u);

    // A single m5a is enough to cover metal although it is not among the rough starter items; any
    // item of the category counts.
    Value list = ledger({{"m5a", 1}});
    EXPECT_EQ(missing_categories(*list.map(), game.item_data, 3),
              (std::vector<std::string>{"organic", "rodent"}));
    EXPECT_TRUE(missing_categories(*Value::new_map().map(), game.item_data, 0).empty());

    eng::Random random(7);
    // Metal is already held, so nothing is granted and the result is empty.
    EXPECT_FALSE(grant_starter_item(*list.map(), game.item_data, "metal", random));
    const auto granted = grant_starter_item(*list.map(), game.item_data, "organic", random);
    ASSERT_TRUE(granted);
    EXPECT_EQ(game.item_data.find(*granted)->type, "rough");
    EXPECT_EQ(game.item_data.find(*granted)->category, "organic");
    EXPECT_EQ(contents(list).back(), (std::pair<std::string, int64_t>{*granted, 1}));
    // The grant just made now fills the category, so a second call is refused. Repeated calls
    // cannot pile up free items.
    EXPECT_FALSE(grant_starter_item(*list.map(), game.item_data, "organic", random));
}

TEST(InventoryLedger, StarterPicksSpreadOverEveryCandidate) {
    rules_test::Game game;
    eng::Random random(3);
    std::map<std::string, int> counts;
    for (int run = 0; run < 3000; ++run) {
        // A new empty list for each run, since a list that already holds a rodent item would be
        // refused and the dereference below would have no value. The generator is shared, so the
        // draws move on.
        Value list = Value::new_map();
        ++counts[*grant_starter_item(*list.map(), game.item_data, "rodent", random)];
    }
    ASSERT_EQ(counts.size(), 10u);
    // Ten candidates over 3000 runs give 300 each. The spread of a fair draw is about 16, so a
    // margin of 75 leaves room for chance but catches a candidate that is clearly favoured.
    for (const auto& [code, n] : counts) EXPECT_NEAR(n, 300, 75) << code;
}
