// Script verbs for play-throughs of the machine screen:
//   expect_machine state idle|loaded|set|running|output   the screen's state
//   expect_machine held N                                  items in the inventory, all added up
//   expect_machine tutorial_done true|false                the record's flag
//   click_tile N                                           clicks the N-th tile (from 0) of the open panel
#include <string>

#include "core/globals.h"
#include "engine/core/scene_tree.h"
#include "engine/platform/app.h"
#include "engine/platform/script_runner.h"
#include "game/orvane.h"
#include "game/orvane_hud.h"
#include "game/orvane_install.h"
#include "main/inventory_ledger.h"

namespace orvane {
namespace {

// Gives null both when no scene is open and when the scene's controller is of another type, so
// callers need a single check.
Orvane* current_machine(eng::App& app) {
    eng::Node* scene = app.tree().current_scene();
    return scene ? dynamic_cast<Orvane*>(scene->controller()) : nullptr;
}

// The order of the tests decides: a running machine reports "running" even if an item or output is
// present, and output hides a loaded item. An item counts as "set" once a setting is active and as
// "loaded" before that.
std::string state_of(const Orvane& m) {
    if (m.is_refining) return "running";
    if (m.output) return "output";
    if (m.item_to_be_refined) return m.active_setting ? "set" : "loaded";
    return "idle";
}

}  // namespace

// The verbs keep references to app and globals, so both must live as long as the verbs can be
// called.
void add_orvane_verbs(eng::App& app, Globals& globals) {
    eng::ScriptVerbs& verbs = app.script_verbs();
    verbs.add(
        "expect_machine", 2, 2,
        [&app, &globals](eng::ScriptCall& call) {
            const std::string& key = call.args()[0];
            const std::string& want = call.args()[1];
            std::string found;
            // The flag and the held count come straight from the record and work on any screen;
            // the state needs the machine screen open.
            if (key == "tutorial_done") {
                found = globals.tutorial_done() ? "true" : "false";
            } else if (key == "held") {
                eng::Value list = globals.item_list();
                // A list that is not a map counts as 0 items held.
                found = std::to_string(list.map() ? get_amounts(*list.map()) : 0);
            } else {
                Orvane* m = current_machine(app);
                if (!m)
                    return eng::VerbResult::fail("the machine screen is not open", "main/orvane",
                                                 app.tree().current_scene_path());
                found = state_of(*m);
            }
            // Both sides are compared as text, so a wanted count of "05" does not match 5.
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
        [&app](eng::ScriptCall& call) {
            Orvane* m = current_machine(app);
            MachineInventory* inv = m ? m->inventory() : nullptr;
            if (!inv)
                return eng::VerbResult::fail("no inventory on this screen", "main/orvane",
                                             app.tree().current_scene_path());
            const size_t index = size_t(std::stoul(call.args()[0]));
            eng::Value list = inv->item_list();
            const eng::ValueMap* map = list.map();
            size_t seen = 0;
            if (map)
                for (const auto& [key, entry] : map->entries()) {
                    // Entries without stock are passed over and do not use up a number: with
                    // amounts 3, 0 and 2, tile 1 is the third entry.
                    if (entry.get("amount").as_int() <= 0) continue;
                    // The comparison uses the count before the increment, so numbering starts at
                    // 0. If nothing matches, seen ends as the number of stocked entries, which the
                    // failure message reports.
                    if (seen++ == index)
                        return eng::VerbResult::from(
                            call.player.click("**/item_manager/Panel/Scroll/Grid/" + key), 1);
                }
            return eng::VerbResult::fail("no such tile", "a tile at " + call.args()[0],
                                         std::to_string(seen) + " tiles");
        },
        [](const std::vector<std::string>& args) -> std::string {
            // Letting only digits through turns away an empty text, "-1" and "2a" before the verb
            // parses the number.
            if (args.empty() || args[0].empty() ||
                args[0].find_first_not_of("0123456789") != std::string::npos)
                return "click_tile takes a tile number from 0";
            return "";
        });
}

}  // namespace orvane
