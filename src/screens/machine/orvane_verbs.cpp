// Script verbs for play-throughs of the machine screen:
//   expect_machine state idle|loaded|set|running|output   the screen's state
//   expect_machine held N                                  items in the inventory, all added up
//   expect_machine tutorial_done true|false                the record's flag
//   click_tile N                                           clicks the N-th tile (from 0) of the open
//                                                          inventory panel, on any screen with a HUD
#include <charconv>
#include <string>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/testing/script_runner.h"
#include "rules/inventory_ledger.h"
#include "screens/machine/orvane.h"
#include "screens/machine/orvane_hud.h"
#include "screens/machine/orvane_install.h"
#include "state/globals.h"

namespace orvane {
namespace {

Orvane* current_machine(eng::App& app) {
    eng::Node* scene = app.tree().current_scene();
    return scene ? dynamic_cast<Orvane*>(scene->controller()) : nullptr;
}

std::string state_of(const Orvane& m) {
    if (m.is_refining) return "running";
    if (m.output) return "output";
    if (m.item_to_be_refined) return m.active_setting ? "set" : "loaded";
    return "idle";
}

}  // namespace

void add_orvane_verbs(eng::App& app, Globals& globals) {
    eng::ScriptVerbs& verbs = app.script_verbs();
    verbs.add(
        "expect_machine", 2, 2,
        [&app, &globals](eng::ScriptCall& call) {
            const std::string& key = call.args()[0];
            const std::string& want = call.args()[1];
            std::string found;
            if (key == "tutorial_done") {
                found = globals.tutorial_done() ? "true" : "false";
            } else if (key == "held") {
                eng::Value list = globals.item_list();
                found = std::to_string(list.map() ? get_amounts(*list.map()) : 0);
            } else {
                Orvane* m = current_machine(app);
                if (!m)
                    return eng::VerbResult::fail("the machine screen is not open", "main/orvane",
                                                 app.tree().current_scene_path());
                found = state_of(*m);
            }
            if (found == want) return eng::VerbResult::done();
            return eng::VerbResult::fail("the machine's " + key + " differs", want, found);
        },
        [](const std::vector<std::string>& args) -> std::string {
            const std::string& k = args.empty() ? std::string() : args[0];
            if (k == "state" || k == "held" || k == "tutorial_done") return "";
            return "expect_machine knows state, held and tutorial_done, not '" + k + "'";
        });
    verbs.add(
        "click_tile", 1, 1,
        [](eng::ScriptCall& call) {
            // The tiles as the player sees them, in the grid's order: a script can pick "the first
            // item" without naming the code a draw gave. Tiles of a cleared grid wait to be freed.
            const std::string grid_path = "**/item_manager/Panel/Scroll/Grid";
            std::string error;
            const eng::Node* grid = call.player.find(grid_path, &error);
            if (!grid)
                return eng::VerbResult::fail("no inventory panel on this screen: " + error, grid_path,
                                             call.app.tree().current_scene_path());
            const std::string& number = call.args()[0];
            size_t index = 0;
            std::from_chars(number.data(), number.data() + number.size(), index);
            size_t seen = 0;
            for (const auto& tile : grid->children()) {
                if (tile->is_queued_for_deletion()) continue;
                if (seen++ == index)
                    return eng::VerbResult::from(call.player.click(grid_path + "/" + tile->name()), 1);
            }
            return eng::VerbResult::fail("no such tile", "a tile at " + call.args()[0],
                                         std::to_string(seen) + " tiles");
        },
        [](const std::vector<std::string>& args) -> std::string {
            size_t index = 0;
            const std::string& w = args.empty() ? std::string() : args[0];
            const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), index);
            if (w.empty() || ec != std::errc() || end != w.data() + w.size())
                return "click_tile takes a tile number from 0";
            return "";
        });
}

}  // namespace orvane
