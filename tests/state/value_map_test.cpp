#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/value.h"

// Maps switch between searching in order and a hash index as they grow and shrink; lookups and
// order must be right on both sides of the switch.
TEST(ValueMap, LookupAndOrderHoldWhileGrowingAndShrinkingPastTheIndex) {
    eng::ValueMap m;
    std::vector<std::string> expected;
    auto check = [&](const char* when) {
        ASSERT_EQ(m.keys(), expected) << when;
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_TRUE(m.has(expected[i])) << when << " " << expected[i];
            EXPECT_EQ(m.find(expected[i])->as_int(), std::stoi(expected[i].substr(1))) << when;
        }
        EXPECT_FALSE(m.has("absent")) << when;
    };
    for (int i = 0; i < 20; ++i) {
        const std::string k = "k" + std::to_string(i);
        m.set(k, i);
        expected.push_back(k);
        check("growing");
    }
    m.set("k3", 3);  // an existing key keeps its place
    check("reset");
    for (const char* k : {"k0", "k19", "k7", "k8", "k9", "k10", "k11", "k12", "k13", "k14", "k1", "k2", "k15"}) {
        EXPECT_TRUE(m.erase(k));
        expected.erase(std::find(expected.begin(), expected.end(), k));
        check(k);
        EXPECT_FALSE(m.erase(k));
    }
    for (int i = 30; i < 36; ++i) {
        m["k" + std::to_string(i)] = i;
        expected.push_back("k" + std::to_string(i));
        check("growing again");
    }
    m.clear();
    expected.clear();
    check("cleared");
}
