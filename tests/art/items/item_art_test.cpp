// Item pictures: every illustration and icon the catalogue names loads through the game's own
// SVG path and is not blank, stays inside the drawable SVG subset, no two items are near-copies,
// and the display offset table holds the values the layouts were fitted to.
//
// With ORVANE_CONTACT_SHEETS=<dir> set, the ContactSheets test also writes the contact sheets.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <bitset>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/picture_loader.h"
#include "item_art_support.h"

namespace {

using nlohmann::ordered_json;
using orvane_test::assets_dir;
using orvane_test::load_svg;
using orvane_test::Picture;

ordered_json read_json(const std::string& rel) {
    std::ifstream in(assets_dir() + "/" + rel);
    return ordered_json::parse(in);
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct ItemPaths {
    std::string code, img, icon;
};

std::vector<ItemPaths> catalogue_pictures() {
    std::vector<ItemPaths> out;
    const ordered_json items = read_json("data/items.json");
    for (const auto& [code, rec] : items.items())
        out.push_back({code, rec.at("img").get<std::string>(), rec.at("icon").get<std::string>()});
    return out;
}

// Illustrations are drawn at up to 360 px (gallery viewer), icons at up to 96 px (large tiles).
constexpr int ILL_MAX = 360;
constexpr int ICON_MAX = 96;

TEST(ItemArt, EveryPictureLoadsAtItsLargestSizeAndIsNotBlank) {
    const auto items = catalogue_pictures();
    ASSERT_EQ(items.size(), 203u);
    for (const auto& it : items) {
        for (const auto& [rel, size] : {std::pair{it.img, ILL_MAX}, std::pair{it.icon, ICON_MAX}}) {
            SCOPED_TRACE(it.code + " " + rel);
            // The size the layouts are fitted to: the picture's own document size.
            const SDL_Point own = eng::picture_size(assets_dir() + "/" + rel);
            const int expected = rel == it.img ? 256 : 64;
            EXPECT_EQ(own.x, expected);
            EXPECT_EQ(own.y, expected);
            Picture pic = load_svg(assets_dir() + "/" + rel, size, size);
            ASSERT_TRUE(pic) << IMG_GetError();
            EXPECT_EQ(pic->w, size);
            // Not blank: a real share of the frame is drawn, and it is not one flat colour.
            const auto cov = orvane_test::coverage(pic.get());
            EXPECT_GT(cov.opaque_share, 0.04);
            EXPECT_GT(cov.distinct_colours, 12);
        }
    }
}

TEST(ItemArt, FilesStayInsideTheDrawableSubset) {
    // The parser silently drops these; a picture relying on them would render wrong or empty.
    const std::array<const char*, 11> banned = {"<text",    "<use",    "<style", "style=",
                                                "<filter",  "filter=", "<mask",  "<clipPath",
                                                "<pattern", "<marker", "<image"};
    std::set<std::string> seen;
    for (const auto& it : catalogue_pictures()) {
        for (const auto& rel : {it.img, it.icon}) {
            if (!seen.insert(rel).second) continue;
            const std::string text = read_text(assets_dir() + "/" + rel);
            ASSERT_FALSE(text.empty()) << rel;
            for (const char* b : banned) EXPECT_EQ(text.find(b), std::string::npos) << rel << " uses " << b;
        }
    }
}

TEST(ItemArt, NothingIsCutOffAtTheFrameEdge) {
    // A drawing that runs into the border of its frame has been cut off by it: the outermost ring
    // of pixels stays clear (a faint halo may touch it).
    for (const auto& it : catalogue_pictures()) {
        for (const auto& [rel, size] : {std::pair{it.img, 256}, std::pair{it.icon, 64}}) {
            Picture pic = load_svg(assets_dir() + "/" + rel, size, size);
            ASSERT_TRUE(pic) << rel;
            int touching = 0;
            std::string first;
            for (int k = 0; k < size; ++k)
                for (const auto& [x, y] :
                     {std::pair{k, 0}, std::pair{k, size - 1}, std::pair{0, k}, std::pair{size - 1, k}}) {
                    const auto* px = static_cast<const Uint8*>(pic->pixels) + y * pic->pitch + x * 4;
                    if (px[3] > 128 && touching++ == 0)
                        first = std::to_string(x) + "," + std::to_string(y) + " rgba " +
                                std::to_string(px[0]) + " " + std::to_string(px[1]) + " " +
                                std::to_string(px[2]) + " " + std::to_string(px[3]);
                }
            EXPECT_EQ(touching, 0) << rel << " is cut off at its frame edge, first at " << first;
        }
    }
}

// Every pair of item pictures must differ in at least this many of the 256 hash bits.
constexpr int MIN_ICON_DISTANCE = 24;
constexpr int MIN_ILLUSTRATION_DISTANCE = 24;

void expect_distinct(bool icons, int min_distance) {
    std::vector<std::pair<std::string, orvane_test::Hash>> hashes;
    for (const auto& it : catalogue_pictures()) {
        if (it.code.empty()) continue;
        const std::string rel = icons ? it.icon : it.img;
        Picture pic = load_svg(assets_dir() + "/" + rel, 128, 128);
        ASSERT_TRUE(pic) << rel;
        hashes.emplace_back(it.code, orvane_test::difference_hash(pic.get()));
    }
    int worst = 256;
    std::string worst_pair;
    for (size_t i = 0; i < hashes.size(); ++i)
        for (size_t j = i + 1; j < hashes.size(); ++j) {
            const int d = static_cast<int>((hashes[i].second ^ hashes[j].second).count());
            if (d < worst) {
                worst = d;
                worst_pair = hashes[i].first + " / " + hashes[j].first;
            }
            EXPECT_GE(d, min_distance) << hashes[i].first << " and " << hashes[j].first << " look alike";
        }
    std::printf("closest %s pair: %s at %d bits\n", icons ? "icon" : "illustration", worst_pair.c_str(),
                worst);
}

TEST(ItemArt, NoTwoIconsAreNearCopies) {
    expect_distinct(true, MIN_ICON_DISTANCE);
}

TEST(ItemArt, NoTwoIllustrationsAreNearCopies) {
    expect_distinct(false, MIN_ILLUSTRATION_DISTANCE);
}

TEST(ItemArt, HashSeesARealDifference) {
    // The hash itself: it ignores the size a picture is rendered at, and it sees a picture turned
    // round. A left-to-right ramp flips every bit when mirrored; an item picture rendered at two
    // sizes stays well inside the near-copy distance.
    Picture ramp(SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(ramp);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            auto* px = static_cast<Uint8*>(ramp->pixels) + y * ramp->pitch + x * 4;
            px[0] = px[1] = px[2] = static_cast<Uint8>(x * 2);
            px[3] = 255;
        }
    Picture turned = orvane_test::mirrored(ramp.get());
    EXPECT_EQ((orvane_test::difference_hash(ramp.get()) ^ orvane_test::difference_hash(turned.get())).count(),
              256u);

    for (const char* rel : {"art/items/m3f.svg", "art/items/icons/r3a.svg"}) {
        SCOPED_TRACE(rel);
        Picture a = load_svg(assets_dir() + "/" + rel, 128, 128);
        Picture b = load_svg(assets_dir() + "/" + rel, 96, 96);
        ASSERT_TRUE(a && b);
        const auto near =
            (orvane_test::difference_hash(a.get()) ^ orvane_test::difference_hash(b.get())).count();
        EXPECT_LT(near, static_cast<size_t>(MIN_ICON_DISTANCE) / 2);
    }
}

TEST(ItemOffsets, TableHoldsTheFittedValues) {
    const ordered_json items = read_json("data/items.json");
    const ordered_json off = read_json("data/item_offsets.json");
    ASSERT_TRUE(off.is_object());
    EXPECT_EQ(off.size(), 164u);
    const std::map<std::string, std::pair<int, int>> quoted = {
        {"b5g", {8, -6}},  {"r1a", {8, 36}},  {"c4g", {0, -144}}, {"c2f", {0, 112}},
        {"m3f", {0, -22}}, {"m1d", {0, -40}}, {"c2a", {0, 80}}};
    // m1a stands on the platform as drawn: (0, 0), which the table says by having no entry.
    EXPECT_FALSE(off.contains("m1a"));
    for (const auto& [code, xy] : quoted) {
        ASSERT_TRUE(off.contains(code)) << code;
        EXPECT_EQ(off[code][0].get<int>(), xy.first) << code;
        EXPECT_EQ(off[code][1].get<int>(), xy.second) << code;
    }
    int ultra_metal_at_64 = 0;
    int ymin = 0, ymax = 0;
    for (const auto& [code, v] : off.items()) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(items.contains(code) && !code.empty());
        ASSERT_TRUE(v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer());
        const int x = v[0].get<int>(), y = v[1].get<int>();
        if (code != "b5g" && code != "r1a") {
            EXPECT_EQ(x, 0);
        }
        EXPECT_FALSE(x == 0 && y == 0) << "a (0, 0) entry is the same as no entry";
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
        if (code.rfind("m6", 0) == 0 && x == 0 && y == -64) ++ultra_metal_at_64;
    }
    EXPECT_EQ(ymin, -144);
    EXPECT_EQ(ymax, 112);
    EXPECT_GT(ultra_metal_at_64, 7 / 2) << "most ultra metal items hover at (0, -64)";
}

TEST(ItemArt, GeneratorReproducesTheCommittedFiles) {
    // The pictures, their manifest and the offset table are generated; a hand edit or a generator
    // change without a rerun shows up here.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const std::string cmd = "python3 \"" + assets_dir() + "/../tools/items/generate.py\" --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0)
        << "rerun python3 tools/items/generate.py and commit what it writes";
}

TEST(ItemArt, ContactSheets) {
    const char* dir = std::getenv("ORVANE_CONTACT_SHEETS");
    if (!dir || !*dir) GTEST_SKIP() << "set ORVANE_CONTACT_SHEETS=<dir> to write the contact sheets";
    const auto written = orvane_test::write_contact_sheets(read_json("data/items.json"), dir);
    EXPECT_GE(written, 5);
}

}  // namespace
