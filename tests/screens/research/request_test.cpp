// Settling submissions against an open request, and opening one into the record's map.
#include <gtest/gtest.h>

#include "screens/research/research_team_request.h"

namespace orvane::research {
namespace {

// Builds a request map from code to outstanding amount, in the order listed. An empty list gives
// an empty map, which is how the cases express that no request is open.
eng::Value owed(std::initializer_list<std::pair<const char*, int64_t>> lines) {
    eng::Value v = eng::Value::new_map();
    for (const auto& [code, amount] : lines) v.map()->set(code, eng::Value(amount));
    return v;
}

// One call to settle: the map before, the submitted code and how many units the player holds, then
// the expected correct, taken and filled values and the map afterwards.
struct SettleCase {
    const char* name;
    eng::Value before;
    const char* code;
    int64_t held;
    Settlement expect;
    eng::Value after;
};

TEST(ResearchRequest, SettlingOneSubmission) {
    const std::vector<SettleCase> cases = {
        {"whole amount held",
         owed({{"m4b", 2}, {"m3j", 1}}),
         "m4b",
         5,
         {true, 2, false},
         owed({{"m4b", 0}, {"m3j", 1}})},
        {"exactly the amount held",
         owed({{"m4b", 2}, {"m3j", 1}}),
         "m4b",
         2,
         {true, 2, false},
         owed({{"m4b", 0}, {"m3j", 1}})},
        {"short: one at a time",
         owed({{"m4b", 3}, {"m4j", 1}}),
         "m4b",
         2,
         {true, 1, false},
         owed({{"m4b", 2}, {"m4j", 1}})},
        {"already paid",
         owed({{"m4b", 0}, {"m3j", 1}}),
         "m4b",
         4,
         {true, 0, false},
         owed({{"m4b", 0}, {"m3j", 1}})},
        {"last line fills it",
         owed({{"m4b", 0}, {"m3j", 1}}),
         "m3j",
         1,
         {true, 1, true},
         owed({{"m4b", 0}, {"m3j", 0}})},
        {"wrong code", owed({{"m4b", 2}}), "m1a", 9, {false, 1, false}, owed({{"m4b", 2}})},
        {"no request open", owed({}), "m4b", 1, {false, 1, false}, owed({})},
        {"hand-edited huge amount is capped",
         owed({{"m4b", 5000}}),
         "m4b",
         1,
         {true, 1, false},
         owed({{"m4b", 998}})},
        {"hand-edited negative amount counts as paid",
         owed({{"m4b", -3}}),
         "m4b",
         1,
         {true, 0, true},
         owed({{"m4b", 0}})},
    };
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // settle writes the new amounts into the map it is given, so each case works on its own
        // deep copy and the table stays as written.
        eng::Value map = c.before.deep_copy();
        const Settlement s = settle(map, c.code, c.held);
        EXPECT_EQ(s.correct, c.expect.correct);
        EXPECT_EQ(s.taken, c.expect.taken);
        EXPECT_EQ(s.filled, c.expect.filled);
        // The whole map is compared, so lines that were not submitted must be unchanged and odd
        // amounts must come out normalised: 5000 counts as 999, one unit is taken and 998 remains,
        // while -3 becomes 0 with nothing taken.
        EXPECT_EQ(map, c.after);
    }
}

TEST(ResearchRequest, OpeningFillsAnEmptyMapInOrderAndKeepsARequestUnderWay) {
    UpgradeRecord u2{"power", "u2", "upgrade3", {}, "", {{"m4b", 2}, {"m3j", 1}}};
    eng::Value map = eng::Value::new_map();
    EXPECT_TRUE(open_request(map, u2));
    EXPECT_EQ(map.map()->keys(), (std::vector<std::string>{"m4b", "m3j"}));
    EXPECT_EQ(map.get("m4b").as_int(), 2);

    // A paid line stays in the map at 0. Its codes still match u2, so opening again returns false
    // and must not put the 2 back.
    map.map()->set("m4b", eng::Value(0));
    EXPECT_FALSE(open_request(map, u2));
    EXPECT_EQ(map.get("m4b").as_int(), 0);

    // A map holding another request's codes is replaced rather than merged: m6c has to be gone,
    // not left beside the new lines.
    eng::Value stale = owed({{"m6c", 1}});
    EXPECT_TRUE(open_request(stale, u2));
    EXPECT_EQ(stale, owed({{"m4b", 2}, {"m3j", 1}}));
}

TEST(ResearchRequest, ResearchersAndTheirFields) {
    EXPECT_EQ(researcher_field("researcher1"), "energy");
    EXPECT_EQ(researcher_field("researcher2"), "power");
    EXPECT_EQ(researcher_field("researcher3"), "outputs");
    // A name without a field yields an empty string, not an error.
    EXPECT_EQ(researcher_field("researcher4"), "");
}

}  // namespace
}  // namespace orvane::research
