// The inventory panel and the starter grant, played through the HUD's inventory button and the
// screens' calls: tiles in ledger order, the viewer, the select rules, the slide, scrolling, and
// the one-a-second grants with their notifications and saves.
#include <algorithm>
#include <chrono>
#include <set>

#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "hud_fixture.h"

namespace orvane::testing {
namespace {

// Drives the inventory panel and the starter grants through the HUD, comparing tiles and viewer
// texts with the ledger beneath them. The ledger is a map from item code to an entry with an
// amount, and its order is the order of the tiles; tests prepare it before the screen opens, since
// the grid is built from it. Later changes to the ledger show once the grid is rebuilt. The
// helpers turn tiles into node paths, so that presses and texts go through the same tree a player
// uses.
class InventoryTest : public GameTest {
protected:
    // Gives one line for each tile in grid order, the item's code followed by its count label,
    // such as "b1a (x2)". The screen must carry the HUD, since items() returns null without one.
    std::vector<std::string> tile_lines() {
        std::vector<std::string> out;
        for (ItemBase* t : items()->tiles())
            out.push_back(t->info.get("item_id").as_text() + " " + h().text_of(tile_path(t) + "/ItemCount"));
        return out;
    }
    // Builds the path from the name of the tile's root node, so a tile can be clicked or read like
    // any other node.
    std::string tile_path(ItemBase* t) {
        return "player_hud/item_manager/Panel/Scroll/Grid/" + t->root()->name();
    }
    std::string viewer(const char* part) {
        return h().text_of(std::string("player_hud/item_manager/Panel/") + part);
    }
};

TEST_F(InventoryTest, TilesFollowTheLedgerSkippingEmptyAndUnknownEntries) {
    boot("main/orvane", [](TestGame& g) {
        eng::ValueMap& m = *g.globals->item_list().map();
        m.clear();
        m.set("m3f", eng::Value::map_of({{"item_code", "m3f"}, {"amount", 1}}));
        m.set("zz9", eng::Value::map_of({{"item_code", "zz9"}, {"amount", 4}}));  // a hand-edited save
        m.set("b1a", eng::Value::map_of({{"item_code", "b1a"}, {"amount", 2}}));
        m.set("r1a", eng::Value::map_of({{"item_code", "r1a"}, {"amount", 0}}));  // from the editor
    });
    // Of four entries two become tiles: the unknown code and the amount of 0 are passed over, and
    // the order of the rest is kept.
    EXPECT_EQ(tile_lines(), (std::vector<std::string>{"m3f (x1)", "b1a (x2)"}));
    // The unknown code must be reported in the log exactly once, neither silently dropped nor
    // repeated.
    EXPECT_EQ(std::count_if(h().log_lines().begin(), h().log_lines().end(),
                            [](const std::string& l) { return l.find("zz9") != std::string::npos; }),
              1);
    EXPECT_EQ(h().text_of(tile_path(items()->tiles()[0]) + "/ItemName"), "Resonant Tuning Fork");
    // The amount-0 entry still counts as an entry: the select button is offered.
    items()->show_manager(true, true);
    h().advance(0.3);
    EXPECT_TRUE(h().is_visible("player_hud/item_manager/Panel/Select"));
}

TEST_F(InventoryTest, TakingTheLastUnitAndRebuildingClearsTheViewer) {
    boot("main/orvane");
    ItemManager* im = items();
    ASSERT_TRUE(im);
    ASSERT_OK(h().click("player_hud/Inventory"));
    h().advance(0.3);
    ASSERT_OK(h().click(tile_path(im->tiles()[0])));
    EXPECT_EQ(viewer("Viewer/Title"), "Resonant Tuning Fork");
    EXPECT_EQ(viewer("Viewer/Amount"), "Amount: (x1)");
    EXPECT_EQ(viewer("SettingLine"), "Setting: 1:1");
    // Three separate steps: the ledger loses its only unit, the viewer is given an empty item, and
    // the grid is rebuilt. Taking the unit alone would leave the old tile standing.
    im->add_item("m3f", -1);
    im->show_item(eng::Value::new_map());
    im->update_grid();
    h().frames(1);
    EXPECT_TRUE(im->tiles().empty());
    EXPECT_EQ(viewer("Viewer/Title"), "UNKNOWN");
    EXPECT_EQ(viewer("Viewer/Description"), "Nothing here.");
    EXPECT_EQ(viewer("Viewer/Amount"), "Amount: (x0)");
    EXPECT_EQ(viewer("SettingLine"), "Setting: UNKNOWN");
    // An empty item leaves the viewer open with its placeholder texts instead of hiding it.
    EXPECT_TRUE(h().is_visible("player_hud/item_manager/Panel/Viewer"));
}

TEST_F(InventoryTest, SelectButtonRules) {
    // Browsing never offers it; a choice on an empty ledger neither.
    boot("main/orvane");
    ASSERT_OK(h().click("player_hud/Inventory"));
    h().advance(0.3);
    EXPECT_FALSE(h().is_visible("player_hud/item_manager/Panel/Select"));
    // The first game must be gone before the second boot; see the order kept in the fixture's
    // TearDown.
    TearDown();
    // A fresh game already holds one item, so the ledger has to be emptied for this case.
    boot("main/orvane", [](TestGame& g) { g.globals->item_list().map()->clear(); });
    items()->show_manager(true, true);
    h().advance(0.3);
    EXPECT_FALSE(h().is_visible("player_hud/item_manager/Panel/Select"));
    EXPECT_FALSE(h().is_visible("player_hud/item_manager/Panel/Viewer"));
}

TEST_F(InventoryTest, SelectChoosesTheFirstTileRightAfterCreationButNotAfterAClose) {
    // The added b1a comes after the m3f that a fresh game holds, so tile 0 is m3f and tile 1 is
    // b1a.
    boot("main/orvane", [](TestGame& g) { add_item(*g.globals->item_list().map(), "b1a", 2); });
    ItemManager* im = items();
    std::vector<std::string> chosen;
    im->item_selected.connect(nullptr,
                              [&](ItemBase* t) { chosen.push_back(t->info.get("item_id").as_text()); });
    im->show_manager(true, true);
    h().advance(0.3);
    EXPECT_FALSE(h().is_visible("player_hud/item_manager/Panel/Viewer"));  // hidden until a press
    // With no tile pressed yet, Select falls back to the first tile, and a successful choice
    // closes the panel.
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Select"));
    EXPECT_EQ(chosen, std::vector<std::string>{"m3f"});
    h().advance(0.3);
    EXPECT_FALSE(im->is_open());

    // Press a tile, close, reopen: the close dropped it, so select does nothing and the panel stays.
    im->show_manager(true, true);
    h().advance(0.3);
    ASSERT_OK(h().click(tile_path(im->tiles()[1])));
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Close"));
    h().advance(0.3);
    im->show_manager(true, true);
    h().advance(0.3);
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Select"));
    // Still the one choice from before: the reopened panel has no tile to offer, so nothing is
    // emitted and it stays open.
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(im->is_open());
    // A new press after reopening restores the choice, and this time b1a is sent.
    ASSERT_OK(h().click(tile_path(im->tiles()[1])));
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Select"));
    EXPECT_EQ(chosen, (std::vector<std::string>{"m3f", "b1a"}));
}

TEST_F(InventoryTest, AStaleTileOfAnItemNoLongerHeldCannotBeChosen) {
    boot("main/orvane");
    ItemManager* im = items();
    int chosen = 0;
    im->item_selected.connect(nullptr, [&](ItemBase*) { ++chosen; });
    im->show_manager(true, true);
    h().advance(0.3);
    ASSERT_OK(h().click(tile_path(im->tiles()[0])));
    im->add_item("m3f", -1);  // taken elsewhere, grid not rebuilt
    // Select looks at the ledger again at the moment of choosing, so a tile left over from an
    // older grid is refused with a log line and no signal.
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Select"));
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(h().logged("no longer held"));
}

TEST_F(InventoryTest, PanelSlidesInAndOutAndBlocksTheScreenWhileOpen) {
    boot("main/orvane");
    auto* panel = dynamic_cast<eng::Control*>(h().find("player_hud/item_manager/Panel"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->position(), ItemManager::HIDDEN_AT);
    ASSERT_OK(h().click("player_hud/Inventory"));
    // At 0.1 s the panel is still to the right of x 64; at 0.25 s in total it must stand exactly
    // at its shown place.
    h().advance(0.1);
    EXPECT_GT(panel->position().x, 64);
    h().advance(0.15);
    EXPECT_EQ(panel->position(), ItemManager::SHOWN_AT);
    EXPECT_DOUBLE_EQ(panel->modulate().a, 1.0);
    // The open panel takes the clicks for the screen below and for the HUD's own buttons alike.
    EXPECT_FAILS(h().click("Beneath"), "");
    EXPECT_FAILS(h().click("player_hud/Map"), "");
    ASSERT_OK(h().click("player_hud/item_manager/Panel/Close"));
    h().advance(0.13);
    EXPECT_DOUBLE_EQ(panel->modulate().a, 0.0);  // faded before the slide ends
    // By 0.23 s after the close the panel is back at its hidden place, and the screen beneath can
    // be clicked again.
    h().advance(0.1);
    EXPECT_EQ(panel->position(), ItemManager::HIDDEN_AT);
    EXPECT_OK(h().click("Beneath"));
}

TEST_F(InventoryTest, UltraSettingLineAndOffsetPicture) {
    boot("main/orvane", [](TestGame& g) { add_item(*g.globals->item_list().map(), "m6a", 1); });
    ItemManager* im = items();
    im->show_manager(true, false);
    h().advance(0.3);
    // The m6a was added after the starting item, so it is tile 1. Its setting line shows a word
    // where m3f shows a pair such as 1:1.
    ASSERT_OK(h().click(tile_path(im->tiles()[1])));
    EXPECT_EQ(viewer("SettingLine"), "Setting: ULTRA");
}

TEST_F(InventoryTest, EveryDescriptionFitsInsideTheViewerAboveTheSelectButton) {
    boot("main/orvane", [](TestGame& g) {
        // A fresh ledger already has m3f and is keyed by code, so that one gains no second tile.
        for (const char* code : {"m1b", "m3f", "c3b"}) add_item(*g.globals->item_list().map(), code, 1);
    });
    ItemManager* im = items();
    im->show_manager(true, true);
    h().advance(0.3);
    auto* desc = dynamic_cast<eng::ui::Label*>(h().find("player_hud/item_manager/Panel/Viewer/Description"));
    ASSERT_TRUE(desc);
    // Taken before any tile is pressed, as a long description may be shown in a smaller font and
    // the layout's size would then be lost.
    const int layout_size = desc->font_size();
    for (ItemBase* tile : im->tiles()) {
        const std::string code = tile->info.get("item_id").as_text();
        SCOPED_TRACE(code);
        ASSERT_OK(h().click(tile_path(tile)));
        // The text's full height must fit the label, and fitting it may only shrink the font,
        // never enlarge it.
        EXPECT_LE(desc->content_size().y, desc->size().y);
        EXPECT_LE(desc->font_size(), layout_size);
        // The short ones keep the layout's size.
        if (code == "m1b") {
            EXPECT_EQ(desc->font_size(), layout_size);
        }
    }
}

TEST_F(InventoryTest, GridScrollsWhenTheLedgerHoldsMoreThanFits) {
    boot("main/orvane", [](TestGame& g) {
        eng::ValueMap& m = *g.globals->item_list().map();
        // Records without a code have no key to be stored under and are left out; the others make
        // the 202 tiles expected below.
        for (const ItemRecord& r : g.item_data->arr())
            if (!r.code.empty()) add_item(m, r.code, 3);
    });
    ItemManager* im = items();
    ASSERT_EQ(im->tiles().size(), 202u);
    ASSERT_OK(h().click("player_hud/Inventory"));
    h().advance(0.3);
    ItemBase* last = im->tiles().back();
    // Out of view at first: the scroll area clips it.
    EXPECT_FAILS(h().click(tile_path(last)), "");
    auto* scroll = dynamic_cast<eng::ui::ScrollContainer*>(h().find("player_hud/item_manager/Panel/Scroll"));
    ASSERT_TRUE(scroll);
    // Without room to scroll, the loop below would end at once and prove nothing about the wheel.
    EXPECT_GT(scroll->max_scroll().y, 0);
    // The wheel turned over the tiles (each a button that has no use for it) scrolls to the end.
    auto tile_in_view = [&] {
        const eng::Rect2 view = scroll->global_rect();
        for (ItemBase* t : im->tiles()) {
            const eng::Rect2 r = dynamic_cast<eng::Control*>(t->root())->global_rect();
            if (r.position.y >= view.position.y && r.end().y <= view.end().y) return tile_path(t);
        }
        return std::string("no tile in view");
    };
    // The limit of 200 turns keeps a wheel that does nothing from looping forever; the check after
    // the loop then fails.
    for (int i = 0; i < 200 && scroll->scroll().y < scroll->max_scroll().y; ++i)
        ASSERT_OK(h().wheel(tile_in_view(), -1));
    EXPECT_EQ(scroll->scroll().y, scroll->max_scroll().y);
    // The same tile that could not be clicked at the start is now in view and answers.
    ASSERT_OK(h().click(tile_path(last)));
    EXPECT_EQ(viewer("Viewer/Title"), last->info.get("title").as_text());
}

// ---- the starter grant ----

class StarterGrantTest : public GameTest {
protected:
    // Counts ledger entries of type "rough" in one category, whatever their amount. It cannot tell
    // a grant from an entry that was there before, so tests start from a known ledger. Codes the
    // item data does not know are skipped.
    int granted_in(std::string_view category) {
        int n = 0;
        for (const auto& [key, entry] : *globals().item_list().map()) {
            const ItemRecord* r = game().item_data->find(key);
            if (r && r->category == category && r->type == "rough") ++n;
        }
        return n;
    }
};

TEST_F(StarterGrantTest, OnlyTheMissingCategoryIsStocked) {
    boot("main/orvane", [](TestGame& g) { g.globals->set_research_level(2); });
    items()->check_item_list();
    // Three seconds leave room for further grants at one a second, so the exact counts below also
    // show that none followed.
    h().advance(3.0);
    EXPECT_EQ(granted_in("organic"), 1);
    // The item of the fresh ledger already covers the other category, so one grant makes 1 + 1 = 2
    // entries.
    EXPECT_EQ(globals().item_list().map()->size(), 2u);
    ASSERT_EQ(game().shell->notifications.size(), 1u);
    EXPECT_EQ(game().shell->notifications[0],
              std::make_pair(std::string("New Item!"),
                             std::string("You have received a new item in your Inventory.")));
    EXPECT_EQ(game().save_writes, 1);
    EXPECT_EQ(items()->tiles().size(), 2u);  // the grid was rebuilt
    // Granted, not discovered.
    for (const auto& d : *globals().item_discovered().list()) EXPECT_NE(d.as_text().substr(0, 2), "b1");
}

TEST_F(StarterGrantTest, AnEmptyLedgerGetsTwoGrantsASecondApart) {
    boot("main/orvane", [](TestGame& g) {
        g.globals->set_research_level(2);
        g.globals->item_list().map()->clear();
    });
    items()->check_item_list();
    // The first grant needs no wait: one frame is enough for it to be in the ledger and saved.
    h().frames(1);
    EXPECT_EQ(granted_in("metal"), 1);
    EXPECT_EQ(granted_in("organic"), 0);
    EXPECT_EQ(game().save_writes, 1);
    // 0.9 s stays inside the one-second gap; the 0.2 s after it goes past the second and brings
    // the other grant.
    h().advance(0.9);
    EXPECT_EQ(granted_in("organic"), 0);
    h().advance(0.2);
    EXPECT_EQ(granted_in("organic"), 1);
    EXPECT_EQ(game().shell->notifications.size(), 2u);
    // Each grant writes the save itself, so two grants make two writes instead of one at the end.
    EXPECT_EQ(game().save_writes, 2);
}

TEST_F(StarterGrantTest, LevelsOutsideTheTableAndHeldCategoriesGrantNothing) {
    // The ledger is empty, which would otherwise call for grants; at these levels it must stay
    // empty and nothing may be saved.
    for (int64_t level : {0, 5, -1}) {
        SCOPED_TRACE(level);
        boot("main/orvane", [&](TestGame& g) {
            g.globals->set_research_level(level);
            g.globals->item_list().map()->clear();
        });
        items()->check_item_list();
        h().advance(2.0);
        EXPECT_TRUE(globals().item_list().map()->empty());
        EXPECT_EQ(game().save_writes, 0);
        TearDown();
    }
    // An amount-0 entry counts as holding its category.
    boot("main/orvane", [](TestGame& g) {
        g.globals->set_research_level(1);
        g.globals->item_list().map()->clear();
        // The entry is looked at for its presence, not its amount: at level 1 this single one is
        // enough to prevent any grant.
        g.globals->item_list().map()->set("m1a", eng::Value::map_of({{"item_code", "m1a"}, {"amount", 0}}));
    });
    items()->check_item_list();
    h().advance(2.0);
    EXPECT_EQ(globals().item_list().map()->size(), 1u);
    EXPECT_TRUE(game().shell->notifications.empty());
}

TEST_F(StarterGrantTest, LeavingTheScreenDuringTheWaitStopsTheRest) {
    boot("main/orvane", [](TestGame& g) {
        g.globals->set_research_level(3);
        g.globals->item_list().map()->clear();
    });
    items()->check_item_list();
    // Lets the first grant land, so that the change of screen falls within the wait for the
    // second.
    h().frames(1);
    ASSERT_OK(h().goto_scene("main/hallway"));
    // Well past the moment when the second grant was due: the waiting grant ended with its screen,
    // while the first one stays in the ledger.
    h().advance(3.0);
    EXPECT_EQ(granted_in("metal"), 1);
    EXPECT_EQ(granted_in("organic"), 0);
    EXPECT_EQ(game().save_writes, 1);
}

}  // namespace
}  // namespace orvane::testing

namespace orvane::testing {
namespace {

// The tiles' icons are rasterised ahead when the screen opens, at the size the tiles draw them: the
// panel's first picture makes none of them on the spot.
TEST_F(InventoryTest, TileIconsAreReadyBeforeThePanelFirstOpens) {
    // Six different codes, so that six separate icons are expected at the end.
    const std::vector<std::string> codes{"b1a", "b1b", "b1c", "m3f", "r1a", "b1d"};
    boot("main/orvane", [&](TestGame& g) {
        eng::ValueMap& m = *g.globals->item_list().map();
        m.clear();
        for (const auto& c : codes) add_item(m, c, 1);
    });
    eng::TextureCache& cache = h().app().renderer()->textures();
    // The icons are prepared in the background. Opening the panel before that work is done could
    // find some unfinished, and the result would then depend on timing.
    ASSERT_TRUE(cache.warmer().wait_idle(std::chrono::seconds(20)));
    std::vector<std::pair<std::string, bool>> rasters;
    // Set only after the warming has finished, so the list holds just what the cache reports from
    // opening the panel onwards.
    cache.on_raster = [&](const std::string& path, bool warmed) { rasters.emplace_back(path, warmed); };
    ASSERT_OK(h().click("player_hud/Inventory"));
    h().advance(0.3);
    // Draws a picture of the open panel, so that the tiles really ask the cache for their icons.
    ASSERT_TRUE(h().app().capture_canvas());
    std::set<std::string> warm_icons;
    for (const auto& [path, warmed] : rasters) {
        if (path.find("/items/icons/") == std::string::npos) continue;
        EXPECT_TRUE(warmed) << path << " was rasterised on the spot";
        warm_icons.insert(path);
    }
    // Keeps the loop above from passing on an empty list: each of the six icons must have been
    // reported, and the set counts each path once.
    EXPECT_EQ(warm_icons.size(), codes.size());
}

}  // namespace
}  // namespace orvane::testing
