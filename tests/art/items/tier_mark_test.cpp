// Tier marks: each tier carries a shape besides its colour, so the six marks must stay apart when
// the colour is gone. Each mark is rendered through the game's SVG path at the sizes the screens
// draw it, turned to greyscale, and hashed the way the item icons are; every pair must be at least
// as far apart as the closest pair of item icons, the bar the catalogue's own art already meets.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "item_art_support.h"

namespace {

using orvane_test::assets_dir;
using orvane_test::Hash;
using orvane_test::load_svg;
using orvane_test::Picture;

constexpr int TIER_COUNT = 6;

std::string mark_path(int tier) {
    return assets_dir() + "/art/ui/tier_mark_" + std::to_string(tier) + ".svg";
}

// The closest pair of item icons in hash bits, hashed as the icon test does.
int closest_icon_distance() {
    std::ifstream in(assets_dir() + "/data/items.json");
    const nlohmann::ordered_json items = nlohmann::ordered_json::parse(in);
    std::vector<Hash> hashes;
    for (const auto& [code, rec] : items.items()) {
        if (code.empty()) continue;
        Picture pic = load_svg(assets_dir() + "/" + rec.at("icon").get<std::string>(), 128, 128);
        if (!pic) continue;  // the icon test reports a picture that does not load
        hashes.push_back(orvane_test::difference_hash(pic.get()));
    }
    int closest = 256;
    for (size_t i = 0; i < hashes.size(); ++i)
        for (size_t j = i + 1; j < hashes.size(); ++j)
            closest = std::min(closest, static_cast<int>((hashes[i] ^ hashes[j]).count()));
    return closest;
}

TEST(TierMarks, DistinctInGreyscaleAtEverySize) {
    const int bar = closest_icon_distance();
    ASSERT_GT(bar, 0) << "no item icons hashed";
    // 18 px in tooltips, 24 on item tiles, 28 on the machine's platforms, 128 as the icons are hashed.
    for (const int size : {18, 24, 28, 128}) {
        SCOPED_TRACE("at " + std::to_string(size) + " px");
        std::vector<Hash> hashes;
        for (int tier = 1; tier <= TIER_COUNT; ++tier) {
            Picture pic = load_svg(mark_path(tier), size, size);
            ASSERT_TRUE(pic) << mark_path(tier);
            Picture grey = orvane_test::greyscale(pic.get());
            hashes.push_back(orvane_test::difference_hash(grey.get()));
        }
        int worst = 256;
        for (int i = 0; i < TIER_COUNT; ++i)
            for (int j = i + 1; j < TIER_COUNT; ++j) {
                const int d = static_cast<int>((hashes[i] ^ hashes[j]).count());
                worst = std::min(worst, d);
                EXPECT_GE(d, bar) << "tier marks " << i + 1 << " and " << j + 1 << " look alike in grey";
            }
        std::printf("tier marks at %d px: closest pair %d bits (item icons: %d)\n", size, worst, bar);
    }
}

}  // namespace
