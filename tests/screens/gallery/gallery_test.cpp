// The item gallery as a player uses it: what it opens on, the saved game it reads, locked and
// unlocked tiles, the tier and category filters, the viewer, hovering and closing.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../tooltip_rest.h"
#include "engine/core/scene_tree.h"
#include "engine/render/picture_nodes.h"
#include "engine/testing/harness_gtest.h"
#include "engine/ui/range.h"
#include "engine/ui/texture_button.h"
#include "rules/item_data.h"
#include "screens/gallery/item_gallery.h"
#include "shell/game_app.h"
#include "shell/parts/hints.h"
#include "state/globals.h"
#include "state/save.h"

namespace {

namespace fs = std::filesystem;
using orvane::ItemGallery;

// Runs the real game in the test harness. A test calls open() first and then reads the gallery
// through the helpers, which look nodes up by path on every call and so keep no pointers across a
// change of screen.
class GalleryTest : public eng::HarnessTest {
protected:
    // Boots the game on the main menu, lets `prepare` set the record (and write saves), opens the gallery.
    void open(const std::function<void(orvane::Game&)>& prepare = nullptr) {
        // The installer puts the game into game_ while the app boots, so game_ is empty until
        // boot() returns and is checked right after.
        boot({.scene = "game/main_menu",
              .install = [this](eng::App& app) { orvane::Game::installer(game_)(app); },
              .test_screens = false});
        ASSERT_TRUE(game_);
        // Has to run before the gallery is opened, because the gallery reads the saved game on
        // opening. A fatal failure in here leaves open() but not the test that called it.
        if (prepare) prepare(*game_);
        ASSERT_OK(h().goto_scene("main/item_gallery"));
        h().frames(2);
        ASSERT_TRUE(gallery());
    }
    // Null when the current screen has some other controller, which is how open() notices that the
    // gallery did not come up.
    ItemGallery* gallery() { return dynamic_cast<ItemGallery*>(h().scene()->controller()); }
    orvane::Game& game() { return *game_; }

    // Sets the record's discovered list.
    static void discover(orvane::Game& g, std::vector<eng::Value> codes) {
        *g.globals.item_discovered().list() = std::move(codes);
    }
    // Writes the record as the gallery's save slot.
    static void write_save(orvane::Game& g) {
        // The slot name stays changed afterwards, so a later get_save_path() in a test gives the
        // file written here.
        g.save.save_name = std::string(ItemGallery::SAVE_NAME);
        ASSERT_TRUE(g.save.update_save());
    }
    // Filtered-out tiles remain children of the grid and are merely invisible, so this list can be
    // shorter than tile_count().
    std::vector<std::string> shown_tiles() {
        std::vector<std::string> out;
        for (const auto& t : h().find("Grid/Items")->children())
            if (t->visible()) out.push_back(t->name());
        return out;
    }
    size_t tile_count() { return h().find("Grid/Items")->children().size(); }
    std::vector<std::string> codes(const char* category, const char* tier) {
        return game().item_data.codes_of(category, tier);
    }
    bool locked(const std::string& code) { return h().is_visible("Grid/Items/" + code + "/Lock"); }
    // Also false when the path leads to no TextureRect, so a false answer does not by itself show
    // that the picture exists.
    bool tinted(const std::string& path) {
        auto* rect = dynamic_cast<eng::TextureRect*>(h().find(path));
        return rect && rect->effects().black_tint;
    }
    std::string caption(const std::string& button) { return h().text_of(button + "/Label"); }

private:
    std::unique_ptr<orvane::Game> game_;  // goes before the harness the base class holds
};

TEST_F(GalleryTest, FreshStateOpensOnTheMetalOneToOneItemsWithTheStarterInTheViewer) {
    open();
    const std::vector<std::string> metal_one = codes("metal", "1:1");
    ASSERT_EQ(metal_one.size(), 11u);
    // Compared unsorted: the tiles must also stand in catalogue order.
    EXPECT_EQ(shown_tiles(), metal_one);
    for (const std::string& code : metal_one) {
        // The starter is the one discovered item, so it alone must be unlocked and in colour.
        EXPECT_EQ(locked(code), code != "m3f") << code;
        EXPECT_EQ(tinted("Grid/Items/" + code + "/Rarity/Icon"), code != "m3f") << code;
    }
    EXPECT_EQ(gallery()->selected_item(), "m3f");
    EXPECT_EQ(h().text_of("Viewer/Name"), game().item_data.find("m3f")->title);
    EXPECT_EQ(h().text_of("Viewer/Tier"), "1:1");
    EXPECT_EQ(h().text_of("Viewer/Desc"), game().item_data.find("m3f")->desc);
    EXPECT_FALSE(tinted("Viewer/Picture"));
    // A disabled frame is the selection mark: the item in the viewer has its frame disabled, the
    // other tiles do not.
    EXPECT_FALSE(h().is_enabled("Grid/Items/m3f/Frame"));

    EXPECT_EQ(caption("Categories/Metal"), "Metal");
    for (const char* b : {"Categories/Organic", "Categories/Rodent", "Categories/Cadaver"})
        EXPECT_EQ(caption(b), "????") << b;
    EXPECT_EQ(caption("Categories/All"), "All");
    // The filter and category in force have their buttons disabled, which also means they cannot
    // be clicked again until another is chosen.
    EXPECT_FALSE(h().is_enabled("Filters/One"));
    EXPECT_FALSE(h().is_enabled("Categories/Metal"));
    EXPECT_TRUE(h().is_enabled("Filters/Rough"));
    // No ultra item discovered: no ultra tile exists and its filter is hidden.
    EXPECT_FALSE(h().is_visible("Filters/Ultra"));
    for (const std::string& code : codes("metal", "ultra"))
        EXPECT_FALSE(h().find("Grid/Items/" + code)) << code;
    // 203 records less the placeholder and the 7 metal ultra items leaves 195 tiles, hidden ones
    // included.
    EXPECT_EQ(tile_count(), game().item_data.arr().size() - 1 - codes("metal", "ultra").size());
}

TEST_F(GalleryTest, TheSavedGameReplacesTheRecordAndItsFirstDiscoveryIsShownWhateverTheFilters) {
    std::string organic, ultra;
    fs::path save_file;
    open([&](orvane::Game& g) {
        organic = g.item_data.codes_of("organic", "coarse").front();
        ultra = g.item_data.codes_of("metal", "ultra").front();
        // The organic item goes first because the viewer opens on the first entry of the list, and
        // it lies outside the metal 1:1 filters.
        discover(g, {eng::Value(organic), eng::Value("m3f"), eng::Value(ultra)});
        write_save(g);
        save_file = g.save.get_save_path();
        discover(g, {eng::Value("m3f")});  // what memory holds differs from the save
    });
    // Memory held one entry when the gallery opened, so three can only have come from the file.
    EXPECT_EQ(game().globals.item_discovered().list()->size(), 3u);
    EXPECT_EQ(gallery()->selected_item(), organic);
    EXPECT_EQ(h().text_of("Viewer/Tier"), "COARSE");
    EXPECT_FALSE(h().is_visible("Grid/Items/" + organic));  // the filters show metal 1:1
    EXPECT_EQ(caption("Categories/Organic"), "Organic");
    EXPECT_EQ(caption("Categories/Rodent"), "????");

    // One ultra item found: all seven ultra tiles and the ultra filter, every filter 87 wide.
    EXPECT_TRUE(h().is_visible("Filters/Ultra"));
    for (const std::string& code : codes("metal", "ultra"))
        EXPECT_TRUE(h().find("Grid/Items/" + code)) << code;
    EXPECT_EQ(codes("metal", "ultra").size(), 7u);
    for (const char* b : {"Filters/All", "Filters/One", "Filters/Ultra"})
        EXPECT_DOUBLE_EQ(dynamic_cast<eng::Control*>(h().find(b))->size().x, ItemGallery::FILTER_MIN_WIDTH)
            << b;
    // The category is still metal, so the ultra filter shows the metal ultra items.
    ASSERT_OK(h().click("Filters/Ultra"));
    EXPECT_EQ(shown_tiles(), codes("metal", "ultra"));
    EXPECT_FALSE(locked(ultra));

    // Looking around writes nothing.
    const auto written = fs::last_write_time(save_file);
    ASSERT_OK(h().click("Grid/Items/" + ultra + "/Button"));
    ASSERT_OK(h().click("Close"));
    // Gives the closing screen time to finish, so a write made late on the way out would be
    // noticed too.
    h().advance(1.0);
    EXPECT_EQ(fs::last_write_time(save_file), written);
}

TEST_F(GalleryTest, ABuildThatPlaysInAnotherSlotIsReadFromThatSlotAndKeepsIt) {
    open([](orvane::Game& g) {
        // Sets the slot both in the boot settings and on Save, as for a build that plays under
        // another name from the start.
        g.boot.save_name = "trial_slot";
        g.save.save_name = "trial_slot";
        discover(g, {eng::Value("m1a"), eng::Value("m3f")});
        ASSERT_TRUE(g.save.update_save());
        // Takes m1a out of memory again, so its selection below shows that the list was read from
        // trial_slot.
        discover(g, {eng::Value("m3f")});
    });
    EXPECT_EQ(game().save.save_name, "trial_slot");
    EXPECT_EQ(gallery()->selected_item(), "m1a");
    // Opening the gallery must not leave a file under its usual slot name either.
    EXPECT_FALSE(game().save.exists(ItemGallery::SAVE_NAME));
}

TEST_F(GalleryTest, AnUndiscoveredTileShowsASilhouetteWithoutNameOrDescription) {
    open();
    const std::string other = codes("metal", "1:1").front();
    // The test needs a locked tile; if the starter ever came first in this list, the expectations
    // below would be about the wrong item.
    ASSERT_NE(other, "m3f");
    ASSERT_OK(h().click("Grid/Items/" + other + "/Button"));
    // A locked tile can still be selected; the viewer then withholds what it knows of the item.
    EXPECT_EQ(gallery()->selected_item(), other);
    EXPECT_EQ(h().text_of("Viewer/Tier"), "NOT DISCOVERED YET");
    EXPECT_EQ(h().text_of("Viewer/Name"), "");
    EXPECT_EQ(h().text_of("Viewer/Desc"), "");
    EXPECT_TRUE(tinted("Viewer/Picture"));
    EXPECT_FALSE(h().is_visible("Viewer/TierMark"));
    // The selection mark moves with it.
    EXPECT_FALSE(h().is_enabled("Grid/Items/" + other + "/Frame"));
    EXPECT_TRUE(h().is_enabled("Grid/Items/m3f/Frame"));
    // Back to the known one: colours and texts return.
    ASSERT_OK(h().click("Grid/Items/m3f/Button"));
    EXPECT_FALSE(tinted("Viewer/Picture"));
    EXPECT_EQ(h().text_of("Viewer/Tier"), "1:1");
    EXPECT_TRUE(h().is_visible("Viewer/TierMark"));
}

TEST_F(GalleryTest, FiltersAndCategoriesNarrowTheGrid) {
    open();
    // One click, the filter and category it should leave behind, and the codes then on show. The
    // steps run on one gallery, so each starts from the choice the previous one left.
    struct Step {
        const char* press;
        std::string filter, category;
        std::function<std::vector<std::string>()> expected;
    };
    auto of_tier = [this](const char* tier) {
        std::vector<std::string> out;
        for (const auto& rec : game().item_data.arr())
            if (rec.type == tier) out.push_back(rec.code);
        return out;
    };
    auto all_but_ultra = [this] {
        std::vector<std::string> out;
        // tier_index is negative for the placeholder, which has no tile. Ultra is left out because
        // a fresh game has found none, so those tiles do not exist.
        for (const auto& rec : game().item_data.arr())
            if (rec.tier_index >= 0 && rec.type != "ultra") out.push_back(rec.code);
        return out;
    };
    const std::vector<Step> steps = {
        {"Categories/Rodent", "1:1", "????", [] { return std::vector<std::string>{}; }},
        {"Categories/All", "1:1", "all", [&] { return of_tier("1:1"); }},
        {"Filters/Fine", "fine", "all", [&] { return of_tier("fine"); }},
        {"Filters/All", "all", "all", all_but_ultra},
        {"Categories/Metal", "all", "metal",
         [&] {
             std::vector<std::string> out;
             for (const char* t : {"rough", "coarse", "1:1", "fine", "veryfine"})
                 for (const auto& c : codes("metal", t)) out.push_back(c);
             return out;
         }},
    };
    for (const Step& s : steps) {
        ASSERT_OK(h().click(s.press));
        EXPECT_EQ(gallery()->curr_filter(), s.filter) << s.press;
        EXPECT_EQ(gallery()->curr_category(), s.category) << s.press;
        std::vector<std::string> shown = shown_tiles(), want = s.expected();
        // Both sides are sorted because the expected codes for metal are gathered tier by tier,
        // which need not be the order of the grid.
        std::sort(shown.begin(), shown.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(shown, want) << s.press;
        EXPECT_FALSE(h().is_enabled(s.press)) << s.press;
    }
    // Was disabled on opening and has to be free again now that the filter has moved on to all.
    EXPECT_TRUE(h().is_enabled("Filters/One"));
}

TEST_F(GalleryTest, AHandEditedListWithNothingKnownLocksEverything) {
    open([](orvane::Game& g) {
        // A code the catalogue lacks, and a number where text belongs: neither may be taken for a
        // discovery.
        discover(g, {eng::Value("zz9"), eng::Value(int64_t(7))});
        write_save(g);
    });
    EXPECT_TRUE(h().logged("no catalogue items"));
    // There is no falling back to the starter: with nothing known, nothing is selected and the
    // viewer stays blank.
    EXPECT_EQ(gallery()->selected_item(), "");
    EXPECT_FALSE(h().is_visible("Viewer/Picture"));
    EXPECT_EQ(h().text_of("Viewer/Name"), "");
    for (const char* b :
         {"Categories/Metal", "Categories/Organic", "Categories/Rodent", "Categories/Cadaver"})
        EXPECT_EQ(caption(b), "????") << b;
    EXPECT_EQ(shown_tiles(), codes("metal", "1:1"));
    for (const std::string& code : shown_tiles()) EXPECT_TRUE(locked(code)) << code;
    // The locked metal button now stands for "????": nothing at all.
    ASSERT_OK(h().click("Categories/Organic"));
    // Metal is the category in force on opening and its button is disabled then, so Organic had to
    // be clicked first to free it.
    ASSERT_OK(h().click("Categories/Metal"));
    EXPECT_TRUE(shown_tiles().empty());
}

TEST_F(GalleryTest, HoverGrowsTheTilesPicturesAboutTheirMiddleAndLeavingShrinksThem) {
    open();
    const std::string code = codes("metal", "1:1")[1];
    auto* icon = dynamic_cast<eng::Control*>(h().find("Grid/Items/" + code + "/Rarity/Icon"));
    auto* lock = dynamic_cast<eng::Control*>(h().find("Grid/Items/" + code + "/Lock/Icon"));
    ASSERT_TRUE(icon && lock);
    // The middle at scale 1, before the pointer arrives. Scaling leaves the top left corner in
    // place, so growing about the middle needs the position to move as well: a picture 100 wide at
    // x 0 becomes 120 wide and must shift to -10 to keep its middle at 50.
    const eng::Vec2 middle = icon->position() + icon->size() * 0.5;
    ASSERT_OK(h().hover("Grid/Items/" + code + "/Button"));
    // Enough time for the growth to end; the exact 1.2 below would not hold halfway through.
    h().advance(0.12);
    EXPECT_NEAR(icon->scale().x, 1.2, 1e-9);
    EXPECT_NEAR(lock->scale().y, 1.2, 1e-9);
    const eng::Vec2 grown_middle = icon->position() + icon->size() * (1.2 * 0.5);
    EXPECT_NEAR(grown_middle.x, middle.x, 1e-6);
    EXPECT_NEAR(grown_middle.y, middle.y, 1e-6);
    // Hovering something else is what takes the pointer off the tile.
    ASSERT_OK(h().hover("Close"));
    h().advance(0.12);
    EXPECT_NEAR(icon->scale().x, 1.0, 1e-9);
    // The shift must be undone along with the scale, or the picture would creep away with repeated
    // hovering.
    EXPECT_NEAR(icon->position().x, middle.x - icon->size().x * 0.5, 1e-6);
}

TEST_F(GalleryTest, TheOddPictureSitsFurtherRightAndTilesTakeTheirTiersFrame) {
    open();
    // The position is relative to the tile's own frame, so icons of different tiles can be
    // compared wherever they stand in the grid.
    auto x_of = [this](const std::string& code) {
        return dynamic_cast<eng::Control*>(h().find("Grid/Items/" + code + "/Rarity/Icon"))->position().x;
    };
    EXPECT_DOUBLE_EQ(x_of("r4a"), ItemGallery::ICON_X_WIDE);
    EXPECT_DOUBLE_EQ(x_of("m3f"), ItemGallery::ICON_X);
    // property() returns a variant, and std::get throws if it holds anything but text. The frame
    // follows the tier: m3f is a 1:1 item, r4a a fine one.
    EXPECT_EQ(std::get<std::string>(h().property("Grid/Items/m3f/Rarity", "texture")),
              "art/gallery/tile_frame_one.svg");
    EXPECT_EQ(std::get<std::string>(h().property("Grid/Items/r4a/Rarity", "texture")),
              "art/gallery/tile_frame_fine.svg");
}

TEST_F(GalleryTest, TheWheelOverATileScrollsTheGridAndStopsAtItsEnds) {
    open();
    ASSERT_OK(h().click("Filters/All"));
    ASSERT_OK(h().click("Categories/All"));
    // Read anew on every call, as the wheel moves it. With every tier and category on show the
    // list is much longer than its view.
    auto scroll_y = [this] { return std::get<double>(h().property("Grid", "scroll_y")); };
    // A tile wholly in the grid's view as it is scrolled now.
    auto tile_in_view = [this] {
        const eng::Rect2 view = dynamic_cast<eng::Control*>(h().find("Grid"))->global_rect();
        // The tile has to be looked for again before each turn of the wheel, since scrolling
        // carries the last one out of view. Tiles cut by the edge are passed over, so the pointer
        // lands inside the grid.
        for (const std::string& code : shown_tiles()) {
            const eng::Rect2 r = dynamic_cast<eng::Control*>(h().find("Grid/Items/" + code))->global_rect();
            if (r.position.y >= view.position.y && r.end().y <= view.end().y)
                return "Grid/Items/" + code + "/Button";
        }
        // An explicit std::string, because both returns of the lambda must have the same type.
        return std::string("no tile in view");
    };
    ASSERT_EQ(scroll_y(), 0);
    ASSERT_OK(h().wheel(tile_in_view(), -2));  // towards the player: down the list
    // One notch moves the list by 63, so two make 126.
    EXPECT_EQ(scroll_y(), 2 * 63);
    // Asks for up to 100 * 3 * 63 = 18,900, meant to run into the end of the list whatever its
    // exact length.
    for (int i = 0; i < 100; ++i) ASSERT_OK(h().wheel(tile_in_view(), -3));
    const double bottom = scroll_y();
    EXPECT_GT(bottom, 10 * 63);
    ASSERT_OK(h().wheel(tile_in_view(), -3));
    EXPECT_EQ(scroll_y(), bottom);
    ASSERT_OK(h().wheel(tile_in_view(), 1));
    // One notch back moves a full 63 at once, so the turns made against the end were not stored
    // up.
    EXPECT_EQ(scroll_y(), bottom - 63);
}

TEST_F(GalleryTest, CloseGoesBackToTheMainMenu) {
    open();
    ASSERT_OK(h().click("Close"));
    // The change of screen is not immediate, so the test waits for it, with a limit.
    ASSERT_OK(h().advance_until([&] { return h().tree().current_scene_path() == "game/main_menu"; }, 5.0));
}

// How many items a category and tier hold, summed over the catalogue's lists ("" for every one).
size_t catalogue_count(const orvane::ItemData& items, std::string_view category, std::string_view tier) {
    size_t n = 0;
    // Goes through every pair of category and tier and skips those that do not match. The
    // placeholder is in no such list, so a count without restrictions gives 202.
    for (std::string_view c : orvane::ItemData::categories)
        for (std::string_view t : orvane::ItemData::settings)
            if ((category.empty() || c == category) && (tier.empty() || t == tier))
                n += items.codes_of(c, t).size();
    return n;
}

TEST_F(GalleryTest, ProgressLinesCountWhatIsFoundAgainstTheCatalogue) {
    // Every metal 1:1 item, the starter twice, and entries no catalogue item answers to.
    open([](orvane::Game& g) {
        std::vector<eng::Value> list;
        for (const std::string& code : g.item_data.codes_of("metal", "1:1")) list.emplace_back(code);
        // The repeated starter must count once and the unknown codes not at all, so the number
        // found stays at 11.
        for (const char* junk : {"m3f", "zz9", ""}) list.emplace_back(junk);
        discover(g, std::move(list));
    });
    const orvane::ItemData& items = game().item_data;
    const size_t found = codes("metal", "1:1").size();
    const size_t all = catalogue_count(items, "", "");
    auto ratio = [](size_t n, size_t total) { return std::to_string(n) + " / " + std::to_string(total); };

    // The percentage is an integer division and rounds down: 11 * 100 / 202 gives 5, so the label
    // reads "Collected 11 / 202  (5%)".
    EXPECT_EQ(h().text_of("Overall/Label"),
              "Collected " + ratio(found, all) + "  (" + std::to_string(found * 100 / all) + "%)");
    EXPECT_EQ(h().text_of("CategoryProgress/Metal/Label"),
              "Metal " + ratio(found, catalogue_count(items, "metal", "")));
    // A locked category keeps its name hidden here as on its button.
    EXPECT_EQ(h().text_of("CategoryProgress/Organic/Label"),
              "???? " + ratio(0, catalogue_count(items, "organic", "")));
    // The counts on the filters span all categories, whatever category is chosen: 11 + 10 + 9 + 10
    // items are 1:1, so this reads "11 / 40".
    EXPECT_EQ(h().text_of("Filters/One/Count"), ratio(found, catalogue_count(items, "", "1:1")));
    EXPECT_EQ(h().text_of("Filters/Rough/Count"), ratio(0, catalogue_count(items, "", "rough")));
    EXPECT_EQ(h().text_of("Filters/All/Count"), ratio(found, all));

    auto* bar = dynamic_cast<eng::ui::Range*>(h().find("CategoryProgress/Metal/Bar"));
    ASSERT_TRUE(bar);
    // The bar works in items, not in percent: 11 out of a maximum of 64 for metal.
    EXPECT_DOUBLE_EQ(bar->value(), double(found));
    EXPECT_DOUBLE_EQ(bar->max_value(), double(catalogue_count(items, "metal", "")));
    auto* empty = dynamic_cast<eng::ui::Range*>(h().find("CategoryProgress/Cadaver/Bar"));
    ASSERT_TRUE(empty);
    EXPECT_DOUBLE_EQ(empty->value(), 0.0);
}

TEST_F(GalleryTest, EveryItemFoundReadsAFullCollection) {
    open([](orvane::Game& g) {
        std::vector<eng::Value> list;
        // Leaves out the placeholder, which has no tier and is no item to collect.
        for (const orvane::ItemRecord& rec : g.item_data.arr())
            if (rec.tier_index >= 0) list.emplace_back(rec.code);
        discover(g, std::move(list));
    });
    const size_t all = catalogue_count(game().item_data, "", "");
    EXPECT_EQ(h().text_of("Overall/Label"),
              "Collected " + std::to_string(all) + " / " + std::to_string(all) + "  (100%)");
    // With the ultra items found, their filter has a count as well, "7 / 7", all of them metal.
    EXPECT_EQ(h().text_of("Filters/Ultra/Count"),
              std::to_string(catalogue_count(game().item_data, "", "ultra")) + " / " +
                  std::to_string(catalogue_count(game().item_data, "", "ultra")));
}

TEST_F(GalleryTest, TileTooltipsNameFoundItemsAndOnlyTheTierAndCategoryOfTheRest) {
    open();
    const std::vector<std::string> metal_one = codes("metal", "1:1");
    // Picks a metal 1:1 item other than the starter. The list has 11 entries, so if the first is
    // m3f the last cannot be.
    const std::string hidden = metal_one.front() == "m3f" ? metal_one.back() : metal_one.front();
    const orvane::Texts& texts = game().texts;
    struct Case {
        std::string code;
        std::string title;
    };
    for (const Case& c :
         {Case{"m3f", game().item_data.find("m3f")->title}, Case{hidden, "Not discovered yet"}}) {
        const orvane::ItemRecord* item = game().item_data.find(c.code);
        ASSERT_TRUE(item);
        const eng::ui::TooltipContent tip = screens_test::rest_on(h(), "Grid/Items/" + c.code + "/Button");
        // Only the title differs between the two cases. The mark, tier and category are compared
        // with the item's real ones even when it is still hidden.
        EXPECT_EQ(tip.title, c.title);
        EXPECT_EQ(tip.mark, orvane::tier_mark(item->type)) << c.code;
        EXPECT_EQ(tip.text, "Tier: " + orvane::tier_word(texts, item->type) +
                                "\nCategory: " + orvane::category_word(texts, item->category))
            << c.code;
    }
}

}  // namespace
