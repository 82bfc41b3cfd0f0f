/*
 * Checks how Value shares and copies containers, orders map keys and compares numbers.
 */
#include "engine/data/value.h"

#include <gtest/gtest.h>

using eng::Value;

TEST(Value, ContainersAreSharedUntilDeepCopied) {
    Value record = Value::map_of({{"item_list", Value::new_map()}, {"power", 450}});
    // A handle to the same map, not a copy, so the insert through it shows in record.
    Value bound = record.get("item_list");
    bound["m3f"] = Value::map_of({{"item_code", "m3f"}, {"amount", 1}});
    EXPECT_TRUE(record.get("item_list").map()->has("m3f"));

    Value copy = record.deep_copy();
    copy["item_list"]["m3f"]["amount"] = 5;
    EXPECT_EQ(record.get("item_list").get("m3f").get("amount").as_int(), 1);
    EXPECT_FALSE(copy.get("item_list").same_container(record.get("item_list")));
}

TEST(Value, MapKeepsInsertionOrderThroughEraseAndIntsDifferFromReals) {
    Value m = Value::map_of({{"b", 1}, {"a", 2}, {"c", 3}});
    m.map()->erase("a");
    m["d"] = 4;
    // Setting an existing key keeps its place: b, a, c without a, then d, leaves b, c, d.
    m["b"] = 9;
    EXPECT_EQ(m.map()->keys(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_FALSE(Value(1) == Value(1.0));
    EXPECT_EQ(Value(451.5).as_int(), 451);
}
