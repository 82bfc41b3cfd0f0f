/*
 * A press on a researcher compares their field with the request for the current upgrade level. On
 * a match the request is opened and its dialogue played, and the end of that dialogue opens the
 * inventory; otherwise a stock reply plays and nothing more follows. Picking a tile asks for
 * confirmation, and a yes settles the item against required_items. A filled request raises the
 * upgrade level and announces it after a delay. The members valid, upgrade_info and submitted_item
 * carry the state from one signal to the next.
 */
#include "screens/research/research_team.h"

#include "engine/core/log.h"
#include "engine/ui/texture_button.h"
#include "rules/game_data.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "screens/research/research_team_request.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/parts/item_base.h"
#include "shell/prompts/action_box.h"
#include "shell/scene_flow.h"
#include "shell/screen_context.h"
#include "state/globals.h"
#include "state/save.h"

namespace orvane {

namespace {

constexpr eng::Color WHITE_SMOKE{245 / 255.0, 245 / 255.0, 245 / 255.0, 1};

}  // namespace

void ResearchTeam::on_ready() {
    hud_ = player_hud_of(get("player_hud"));
    box_ = ActionBox::of(get("action_box"));
    required_items = context_.globals.required_items();

    if (eng::Node* buttons = get("buttons")) {
        for (const auto& child : buttons->children()) {
            auto* researcher = dynamic_cast<eng::TextureButton*>(child.get());
            if (!researcher) continue;
            // The name is copied into the handler, so the press does not depend on the button's
            // own string.
            const std::string name = researcher->name();
            // Colour and width are set once here; the hover handlers then only switch the outline
            // on and off.
            researcher->effects().outline_color = WHITE_SMOKE;
            researcher->effects().outline_width = OUTLINE_WIDTH;
            researcher->pressed.connect(root(), [this, name] { _on_researcher_pressed(name); });
            researcher->mouse_entered.connect(
                root(), [this, researcher] { _on_researcher_mouse_entered(researcher); });
            researcher->mouse_exited.connect(root(),
                                             [this, researcher] { _on_researcher_mouse_exited(researcher); });
        }
    }
    // The box is shared, so this fires for dialogues this screen did not start as well; the
    // handler sorts them out by `valid` and by whether the manager is still showing.
    context_.cutscene_manager.dialogue_box().finished.connect(
        root(), [this](const std::optional<std::string>& outcome, DialogueBox*) {
            _on_dialogue_box_finished(outcome);
        });
    if (box_)
        box_->done.connect(root(),
                           [this](const eng::Value& code, bool yes) { _on_action_box_done(code, yes); });
    if (hud_ && hud_->item_manager())
        hud_->item_manager()->item_selected.connect(
            root(), [this](ItemBase* tile) { _on_item_manager_item_selected(tile); });
}

void ResearchTeam::_on_researcher_mouse_entered(eng::TextureButton* researcher) {
    researcher->effects().outline = true;
}

void ResearchTeam::_on_researcher_mouse_exited(eng::TextureButton* researcher) {
    researcher->effects().outline = false;
}

void ResearchTeam::_on_researcher_pressed(const std::string& researcher) {
    CutsceneManager& manager = context_.cutscene_manager;
    const int64_t level = context_.game_data.get_upgrade_level();
    const std::string_view field = research::researcher_field(researcher);
    const UpgradeRecord* request = context_.game_data.upgrade_for_level(level);

    // The empty check keeps a researcher without a known field from matching a request whose field
    // is empty too. A null request, when the level has none, falls through to the stock reply.
    if (request && !field.empty() && request->field == field) {
        valid = true;
        // Looked up again: a loaded game may have replaced the record since the screen opened.
        required_items = context_.globals.required_items();
        research::open_request(required_items, *request);
        upgrade_info = request->info;
        manager.start_dialogue(context_.game_data.upgrades_script(), request->field, request->key);
        return;
    }
    // Clearing this keeps the inventory closed after the stock reply, even if an earlier press had
    // matched.
    valid = false;
    const std::string_view reply = level >= GameData::MAX_UPGRADE_LEVEL ? "current_end" : "default";
    manager.start_dialogue(context_.content.script(RESPONSE_SCRIPT), RESPONSE_ARC, reply);
}

void ResearchTeam::_on_dialogue_box_finished(const std::optional<std::string>&) {
    // The manager hears the box first: if it is still showing, the conversation goes on.
    if (!valid || context_.cutscene_manager.is_showing()) return;
    if (hud_ && hud_->item_manager()) hud_->item_manager()->show_manager(true, true);
}

void ResearchTeam::_on_item_manager_item_selected(ItemBase* tile) {
    if (!tile || !box_) return;
    // The answer comes later, when the tile may have changed or gone, so a deep copy is kept
    // rather than the pointer.
    submitted_item = tile->info.deep_copy();
    box_->show_action(eng::Value("item"),
                      "Are you sure you want to submit this [color=#007142]" +
                          submitted_item.get("title").as_text() +
                          "[/color]?\nSubmitting an incorrect item will be disposed immediately.");
}

void ResearchTeam::_on_action_box_done(const eng::Value& code, bool yes) {
    if (code.as_text() != "item" || !yes) return;
    submit_item();
}

void ResearchTeam::submit_item() {
    ItemManager* items = hud_ ? hud_->item_manager() : nullptr;
    if (!items) return;
    const std::string code = submitted_item.get("item_code").as_text();
    const std::string title = submitted_item.get("title").as_text();
    // The amount is read from the inventory at the time of the answer, not from the copied tile,
    // and counts as 0 if the item is no longer there.
    const int64_t held = items->item_list.get(code).get("amount").as_int(0);

    required_items = context_.globals.required_items();
    const research::Settlement s = research::settle(required_items, code, held);
    // The removal comes before the check for correctness, so a wrong item is lost as the question
    // warned. The amount is negated: with 3 taken, add_item receives -3.
    items->add_item(code, -s.taken);
    if (!s.correct) {
        context_.globals.notify_alt("Wrong Item!", "Item disposed.");
        return refresh_inventory();
    }
    context_.globals.notify_alt("Correct Item!",
                                "(x" + std::to_string(s.taken) + ") " + title + " Submitted");
    // A correct but partial delivery leaves the request open, and further submissions go on
    // filling it.
    if (!s.filled) return refresh_inventory();

    Statistics::add(context_.save.statistics.requests_filled, 1);
    // The finished request's entries are cleared before the level rises, so that they are not left
    // among those of the next one.
    required_items.map()->clear();
    context_.game_data.update_upgrade_level();
    if (hud_) hud_->adopt_max_power();
    announce_level_up();
}

void ResearchTeam::announce_level_up() {
    // The notice waits in the overlay, so leaving the screen within the second does not lose it; the
    // refresh of this screen's HUD and panel waits here and ends with the screen.
    Globals& globals = context_.globals;
    // The scheduled call may run after this screen is gone, so it captures a copy of the text and
    // the globals, never `this`.
    std::string info = upgrade_info;
    context_.scene_flow.schedule(LEVEL_UP_DELAY, [&globals, info = std::move(info)] {
        globals.notify_alt(std::string(LEVEL_UP_TITLE), info);
    });
    start(refresh_after_level_up());
}

eng::Task ResearchTeam::refresh_after_level_up() {
    co_await eng::wait(LEVEL_UP_DELAY);
    refresh_inventory();
}

void ResearchTeam::refresh_inventory() {
    if (!hud_) return;
    hud_->update_hud();
    if (ItemManager* items = hud_->item_manager()) {
        // The selection is dropped before the grid is updated, so the tile just submitted does not
        // stay selected.
        items->clear_selection();
        items->update_grid();
    }
}

}  // namespace orvane
