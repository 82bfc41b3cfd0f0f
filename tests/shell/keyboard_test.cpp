#include "shell/keyboard.h"

#include <gtest/gtest.h>

#include "engine/app/input_map.h"
#include "engine/data/value.h"

namespace orvane {
namespace {

using eng::Value;

TEST(KeyBindings, ThePlayersKeysReplaceTheDefaultsAndBadEntriesKeepThem) {
    eng::InputMap input;
    add_game_actions(input);
    const Value record = Value::map_of(
        {{"version", 1},
         {"bindings", Value::map_of({{"inventory", Value::list_of({"B"})},
                                     {"map", Value::list_of({"NoSuchKey"})},
                                     {"setting_1", "1"},
                                     {"no_such_action", Value::list_of({"F"})},
                                     {"focus_prev", Value::list_of({"Shift+Tab", "Backspace"})}})}});
    EXPECT_EQ(apply_bindings(record, input), 2);
    EXPECT_EQ(input.keys_of("inventory"), std::vector<std::string>{"B"});
    EXPECT_EQ(input.keys_of("map"), std::vector<std::string>{"M"});
    EXPECT_EQ(input.keys_of("setting_1"), std::vector<std::string>{"1"});
    EXPECT_EQ(input.keys_of("focus_prev"), (std::vector<std::string>{"Shift+Tab", "Backspace"}));
    // A record without bindings, or with something else there, leaves every default.
    eng::InputMap fresh;
    add_game_actions(fresh);
    EXPECT_EQ(apply_bindings(Value::map_of({{"vsync", true}}), fresh), 0);
    EXPECT_EQ(apply_bindings(Value::map_of({{"bindings", 3}}), fresh), 0);
    EXPECT_EQ(fresh.keys_of("history"), std::vector<std::string>{"H"});
}

// What the settings store: only the actions off their defaults (one with no key as an empty list), a
// later version's actions as the file had them; and it reads back to the same keys.
TEST(KeyBindings, TheStoredTableHoldsTheChangesAndKeepsWhatThisGameDoesNotKnow) {
    eng::InputMap input;
    add_game_actions(input);
    EXPECT_TRUE(bindings_record(input, Value()).map()->empty());
    input.set_keys("map", {"K"});
    input.set_keys("inventory", {});
    const Value stored = Value::map_of({{"map", Value::list_of({"Q"})}, {"jump", Value::list_of({"J"})}});
    const Value out = bindings_record(input, stored);
    EXPECT_EQ(out.map()->size(), 3u);
    EXPECT_EQ(out.get("map"), Value::list_of({"K"}));
    EXPECT_TRUE(out.get("inventory").is_list() && out.get("inventory").list()->empty());
    EXPECT_EQ(out.get("jump"), Value::list_of({"J"}));

    eng::InputMap next;
    add_game_actions(next);
    EXPECT_EQ(apply_bindings(Value::map_of({{"bindings", out}}), next), 2);
    EXPECT_EQ(next.keys_of("map"), std::vector<std::string>{"K"});
    EXPECT_TRUE(next.keys_of("inventory").empty());
}

}  // namespace
}  // namespace orvane
