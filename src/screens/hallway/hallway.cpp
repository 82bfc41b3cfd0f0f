/*
 * Runs the hallway's quest board, from the list of posted quests to the settling of a submitted
 * item. Hallway::on_ready finds the HUD, the board and the action box and passes them to
 * QuestBoard::open, which posts quests, builds the list and follows rises of the research level. A
 * submission runs through several signals: the submit button opens the inventory with picking_
 * set, a pick stores target_item and asks a question, and a yes leads to settle_submission, which
 * updates items, reputation and completed_quests and then saves. Meanwhile toggle_hud takes the
 * board's close button away and brings it back.
 */
#include "screens/hallway/hallway.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "engine/core/wiring.h"
#include "rules/game_data.h"
#include "rules/saturating.h"
#include "screens/hallway/hallway_board.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "shell/dialogue/cutscene_manager.h"
#include "shell/parts/item_base.h"
#include "shell/prompts/action_box.h"
#include "shell/screen_context.h"
#include "state/globals.h"
#include "state/save.h"

namespace orvane {

namespace {

constexpr std::string_view ENTRY_NORMAL = "art/hallway/quest_entry_normal.svg";
constexpr std::string_view ENTRY_HOVER = "art/hallway/quest_entry_hover.svg";
constexpr std::string_view ENTRY_PRESSED = "art/hallway/quest_entry_pressed.svg";
constexpr std::string_view ENTRY_DONE = "art/hallway/quest_entry_disabled.svg";
// Entries on their way out keep out of lookups by name.
constexpr std::string_view REMOVED_ENTRY = "removed_entry";

}  // namespace

// ---- list entry ----

QuestItem* quest_item_of(eng::Node* node) {
    return node ? dynamic_cast<QuestItem*>(node->controller()) : nullptr;
}

void QuestItem::on_ready() {
    button_ = dynamic_cast<eng::TextureButton*>(root());
    title_ = get<eng::ui::Label>("Title");
    done_background_ = get("DoneBackground");
    if (done_background_) done_background_->hide();
    if (button_) button_->pressed.connect(root(), [this] { clicked.emit(quest_name); });
}

// Must run after on_ready, since it writes through the pointers found there. An entry starts as
// not done; refresh_list marks the completed ones afterwards.
void QuestItem::set_quest(const std::string& key, const eng::Value& record, const std::string& title) {
    quest_name = key;
    info = record;
    plain_title_ = title;
    quest_done(false);
}

void QuestItem::quest_done(bool done) {
    done_ = done;
    // The title is rebuilt from the catalogue's each time, so refreshing twice never doubles the mark.
    if (title_) title_->set_text(hallway::entry_title(plain_title_, done));
    if (done_background_) done_background_->set_visible(done);
    if (!button_) return;
    using State = eng::TextureButton::State;
    // A completed entry has the same picture in all three states, so it shows no reaction to the
    // pointer.
    button_->set_texture(State::normal, std::string(done ? ENTRY_DONE : ENTRY_NORMAL));
    button_->set_texture(State::hover, std::string(done ? ENTRY_DONE : ENTRY_HOVER));
    button_->set_texture(State::pressed, std::string(done ? ENTRY_DONE : ENTRY_PRESSED));
}

// ---- quest board ----

void QuestBoard::on_ready() {
    backdrop_ = get<eng::Control>("Backdrop");
    panel_ = get<eng::Control>("QuestPanel");
    list_scroll_ = get<eng::ui::ScrollContainer>("QuestPanel/List");
    list_ = get<eng::ui::VBox>("QuestPanel/List/Entries");
    title_ = get<eng::ui::Label>("QuestPanel/Title");
    desc_scroll_ = get<eng::ui::ScrollContainer>("QuestPanel/DescScroll");
    desc_ = get<eng::ui::RichTextLabel>("QuestPanel/DescScroll/Desc");
    submit_ = get<eng::TextureButton>("QuestPanel/Submit");
    completed_ = get("QuestPanel/Completed");
    close_ = get<eng::TextureButton>("QuestPanel/Close");
    if (submit_) eng::connect_handler(submit_->pressed, root(), this, &QuestBoard::_on_submit_pressed);
    if (close_) eng::connect_handler(close_->pressed, root(), this, &QuestBoard::_on_close_pressed);
    if (panel_) {
        // Stored before any slide, as show_task measures both ends of its movement from here.
        panel_home_ = panel_->position();
        panel_->set_alpha(0.0);
    }
    if (title_) title_->set_text("-");
    if (desc_) desc_->set_text("-");
    root()->hide();
}

void QuestBoard::on_exit_tree() {
    // The listener is registered with game_data and not with a node, so it is removed by hand; 0
    // stands for none.
    if (research_listener_) context_.game_data.disconnect_research_level_increased(research_listener_);
    research_listener_ = 0;
}

// Starts the board with the parts Hallway found; either may be null. The order counts: the
// containers come first because offer_quests and build_list work on them, and the list must exist
// before its first entry can be shown.
void QuestBoard::open(PlayerHud* hud, ActionBox* box) {
    hud_ = hud;
    box_ = box;
    Globals& globals = context_.globals;
    active_quests = globals.active_quests();
    completed_quests = globals.completed_quests();

    if (box_)
        box_->done.connect(root(),
                           [this](const eng::Value& code, bool yes) { _on_action_box_done(code, yes); });
    if (hud_ && hud_->map())
        eng::connect_handler(hud_->map()->pressed, root(), this, &QuestBoard::_on_map_pressed);
    if (ItemManager* items = hud_ ? hud_->item_manager() : nullptr) {
        eng::connect_handler(items->item_selected, root(), this, &QuestBoard::_on_item_selected);
        if (items->close)
            items->close->pressed.connect(root(), [this] {
                // Closing the inventory without a pick ends the submission; at other times the
                // board ignores that button.
                if (!picking_) return;
                picking_ = false;
                toggle_hud.emit(true);
            });
    }

    offer_quests(globals.research_level());
    build_list();
    if (const auto list = entries(); !list.empty()) {
        target_quest = list.front()->quest_name;
        show_quest(*target_quest);
    }

    // The listener holds a bare this, so it checks the board's lifetime before using it. It is
    // connected ahead of check_reputation_points so that a level raised by that call would still
    // reach the board.
    std::weak_ptr<void> alive = lifetime();
    research_listener_ = context_.game_data.connect_research_level_increased([this, alive] {
        if (!alive.expired()) _on_research_level_increased();
    });
    context_.game_data.check_reputation_points();
}

// Slides and fades the panel in or out. shown_ keeps the latest wish, and both earlier tweens are
// stopped so that a quick reopening is not hidden by the end of the closing. Without a panel only
// the visibility changes.
void QuestBoard::show_task(bool show) {
    shown_ = show;
    if (slide_) slide_->kill();
    if (fade_end_) fade_end_->kill();
    if (!panel_) {
        root()->set_visible(show);
        return;
    }
    const eng::Vec2 away = panel_home_ + eng::Vec2(SLIDE_DISTANCE, 0);
    slide_ = root()->create_tween();
    slide_->set_parallel(true);
    if (show) {
        // From wherever a closing left it, or from off to the right.
        if (!root()->visible()) {
            panel_->set_position(away);
            panel_->set_alpha(0.0);
        }
        root()->show();
        slide_->tween_property(panel_, "position", panel_home_, SLIDE_SECONDS)
            .set_trans(eng::Trans::cubic)
            .set_ease(eng::Ease::out);
        slide_->tween_property(panel_, "alpha", 1.0, FADE_IN_SECONDS);
    } else {
        slide_->tween_property(panel_, "position", away, SLIDE_SECONDS)
            .set_trans(eng::Trans::cubic)
            .set_ease(eng::Ease::in);
        // Gone from the clicks as soon as it has faded out, while the slide finishes unseen.
        slide_->tween_property(panel_, "alpha", 0.0, FADE_OUT_SECONDS);
        // slide_ runs its steps in parallel, so waiting and then hiding needs a tween of its own.
        fade_end_ = root()->create_tween();
        fade_end_->tween_interval(FADE_OUT_SECONDS);
        fade_end_->tween_callback([this] {
            if (!shown_) root()->hide();
        });
    }
}

void QuestBoard::toggle_close_button(bool show) {
    if (close_) close_->set_visible(show);
}

void QuestBoard::update_save() {
    // Put the board's containers back in case the record repaired or lost either key meanwhile.
    if (eng::ValueMap* record = context_.globals.game_data.map()) {
        if (active_quests.is_map()) record->set("active_quests", active_quests);
        if (completed_quests.is_list()) record->set("completed_quests", completed_quests);
    }
    context_.save.update_save();
}

void QuestBoard::offer_quests(int64_t research_level) {
    if (!active_quests.is_map()) return;
    // Passes the map itself, not a copy, so new quests go into active_quests; the list on screen
    // follows only with build_list.
    hallway::offer_quests(*active_quests.map(), research_level, context_.game_data);
}

// Leaves out entries waiting for deletion, which stay among the children after a rebuild;
// otherwise front() could be an old one.
std::vector<QuestItem*> QuestBoard::entries() const {
    std::vector<QuestItem*> out;
    if (!list_) return out;
    for (const auto& child : list_->children()) {
        if (child->is_queued_for_deletion()) continue;
        if (QuestItem* item = quest_item_of(child.get())) out.push_back(item);
    }
    return out;
}

void QuestBoard::build_list() {
    if (!list_ || !tree()) return;
    // Old entries are queued rather than removed, so the child list does not change under this
    // loop. Until they go, old and new entries share a parent, and refresh_list finds entries by
    // key: the rename keeps it from picking the old one.
    for (const auto& child : list_->children()) {
        if (child->is_queued_for_deletion()) continue;
        child->set_name(std::string(REMOVED_ENTRY));
        child->hide();
        child->queue_free();
    }
    const eng::ValueMap* active = active_quests.map();
    if (!active) return;
    for (const auto& [key, record] : *active) {
        const QuestRecord* quest = context_.game_data.quest(key);
        if (!quest) {
            eng::log_warning("hallway: posted quest \"" + key + "\" is not in the quest table; not listed");
            continue;
        }
        std::unique_ptr<eng::Node> node = tree()->layouts().instance(QuestItem::LAYOUT);
        QuestItem* item = quest_item_of(node.get());
        if (!item) {
            eng::log_error("hallway: the quest entry layout has no QuestItem controller");
            return;
        }
        node->set_name(key);
        list_->add_child(std::move(node));
        item->set_quest(key, record, quest->title);
        eng::connect_handler(item->clicked, root(), this, &QuestBoard::_on_quest_item_clicked);
    }
    refresh_list();
}

// Puts the entries in the order list_order gives and marks the completed ones. A missing list or
// map is replaced by an empty one, so the helpers get a valid reference either way.
void QuestBoard::refresh_list() {
    if (!list_) return;
    const eng::ValueList no_keys;
    const eng::ValueList& done = completed_quests.list() ? *completed_quests.list() : no_keys;
    const eng::ValueMap no_quests;
    const eng::ValueMap& active = active_quests.map() ? *active_quests.map() : no_quests;
    int index = 0;
    for (const std::string& key : hallway::list_order(active, done, context_.game_data)) {
        eng::Node* node = list_->find(key);
        QuestItem* item = quest_item_of(node);
        // A key without an entry is skipped before index moves on: for keys a, b, c with b
        // unlisted, a goes to 0 and c to 1.
        if (!item) continue;
        list_->move_child(node, index++);
        item->quest_done(hallway::is_completed(done, key));
    }
    list_->arrange();
    if (list_scroll_) list_scroll_->arrange();
    // Tested on each refresh, so opening the board with everything completed starts the dialogue
    // too, not only the last submission.
    if (hallway::all_quests_done(done, context_.globals.all_quests_arr)) start(show_all_done());
}

eng::Task QuestBoard::show_all_done() {
    co_await eng::wait(ALL_DONE_DELAY);
    eng::Value script = all_done_script_;
    // The stored script is used only if it has a map at tasks / default; otherwise a one-line
    // script of the same shape is built, because start_dialogue is asked for exactly that node.
    if (!script.get("tasks").get("default").is_map()) {
        const eng::Value node =
            eng::Value::map_of({{"content", eng::Value::list_of({std::string(ALL_DONE_LINE)})}});
        script = eng::Value::map_of({{"tasks", eng::Value::map_of({{"default", node}})}});
    }
    context_.cutscene_manager.start_dialogue(script, "tasks", "default");
}

// Fills the viewer from the posted record, not from the quest table that titles the list entries.
// The completed mark and the submit button exclude each other.
void QuestBoard::show_quest(const std::string& key) {
    const eng::Value record = active_quests.get(key);
    if (title_) title_->set_text(record.get("title").as_text());
    if (desc_) {
        desc_->set_text(hallway::format_desc(record.get("desc").as_text()));
        desc_->set_size(eng::Vec2(desc_->size().x, desc_->content_size().y));
    }
    if (desc_scroll_) {
        desc_scroll_->arrange();
        desc_scroll_->set_scroll(eng::Vec2());
    }
    const eng::ValueList* done = completed_quests.list();
    const bool completed = done && hallway::is_completed(*done, key);
    if (submit_) submit_->set_visible(!completed);
    if (completed_) completed_->set_visible(completed);
}

void QuestBoard::_on_quest_item_clicked(const std::string& key) {
    target_quest = key;
    show_quest(key);
}

void QuestBoard::_on_submit_pressed() {
    ItemManager* items = hud_ ? hud_->item_manager() : nullptr;
    if (!target_quest) {
        if (box_) box_->show_action(eng::Value("task"), std::string(NO_TASKS_TEXT), true, "YES", "OKAY");
        return;
    }
    if (!items) return;
    // Set before the inventory opens, because _on_item_selected ignores picks without it.
    picking_ = true;
    items->show_manager(true, true);
    toggle_hud.emit(false);
}

void QuestBoard::_on_close_pressed() {
    show_task(false);
}

void QuestBoard::_on_item_selected(ItemBase* tile) {
    // Only a pick the board asked for is a submission.
    if (!picking_ || !tile) return;
    picking_ = false;
    // A deep copy keeps the item as it was picked while the question is open, whatever becomes of
    // the tile.
    target_item = tile->info.deep_copy();
    if (box_)
        box_->show_action(eng::Value("item"), hallway::submit_question(target_item.get("title").as_text()));
}

void QuestBoard::_on_action_box_done(const eng::Value& code, bool yes) {
    if (code.as_text() != "item") return;  // "task" is a notice; other codes are not the board's
    // Both answers bring the close button back; a no leaves the items and the quest untouched.
    toggle_hud.emit(true);
    if (yes) settle_submission();
}

// Takes the item and books the result. The checks that can stop the settlement all come before the
// first change, so a refused submission changes nothing.
void QuestBoard::settle_submission() {
    if (!target_quest || !target_item.is_map()) return;
    ItemManager* items = hud_ ? hud_->item_manager() : nullptr;
    const QuestRecord* quest = context_.game_data.quest(*target_quest);
    if (!items || !quest) {
        eng::log_warning("hallway: submission to \"" + *target_quest + "\" cannot be settled");
        return;
    }
    Globals& globals = context_.globals;
    const std::string code = target_item.get("item_code").as_text();
    // The ledger is looked up by id, which falls back to the code when the item has no text id;
    // the quest is judged by code.
    const std::string id = target_item.get("item_id").is_text() ? target_item.get("item_id").as_text() : code;
    // The amount comes from the ledger and not from target_item, a copy that may be out of date by
    // the time of the answer.
    const int64_t held = items->item_list.get(id).get("amount").as_int(0);
    if (held <= 0) {
        // Nothing left to take (the ledger changed behind the pick): nothing is settled.
        eng::log_warning("hallway: submitted item \"" + id + "\" is no longer held; nothing submitted");
        return;
    }
    const hallway::Settlement s = hallway::settle(*quest, code, held);
    items->add_item(id, -s.take);
    Statistics::add(s.correct ? context_.save.statistics.quests_right : context_.save.statistics.quests_wrong,
                    1);
    if (s.correct) {
        // The sum stops at the int64 maximum: from 2 below it, a gain of 5 ends at the maximum
        // instead of wrapping to a negative number.
        const int64_t reputation = saturating_add(globals.reputation(), s.reputation);
        if (hud_) hud_->reputation = reputation;
        globals.set_reputation(reputation);
        globals.notify_alt("Quest Completed!", "Reputation gained.");
        if (eng::ValueList* done = completed_quests.list();
            done && !hallway::is_completed(*done, *target_quest))
            done->push_back(eng::Value(*target_quest));
    } else {
        globals.notify_alt("Wrong Item Submitted!", "Item destroyed.");
    }

    // The order matters from here: the viewer and the list read completed_quests, the check needs
    // the new reputation, and the save comes last so that it includes whatever the check changed.
    show_quest(*target_quest);
    refresh_list();
    if (hud_) hud_->update_hud();
    context_.game_data.check_reputation_points();
    items->clear_selection();
    items->update_grid();
    update_save();
}

void QuestBoard::_on_research_level_increased() {
    offer_quests(context_.globals.research_level());
    build_list();
    // The viewer keeps its quest; a board that had none takes the first.
    if (!target_quest) {
        if (const auto list = entries(); !list.empty()) {
            target_quest = list.front()->quest_name;
            show_quest(*target_quest);
        }
    }
}

void QuestBoard::_on_map_pressed() {
    // Apart from a settled submission, the press of the map button is where the board saves.
    update_save();
}

// ---- hallway ----

void Hallway::on_ready() {
    hud_ = player_hud_of(get("player_hud"));
    eng::Node* board = get("hallway_scene");
    board_ = board ? dynamic_cast<QuestBoard*>(board->controller()) : nullptr;
    ActionBox* box = ActionBox::of(get("action_box"));
    if (auto* button = get<eng::TextureButton>("quest_board"))
        eng::connect_handler(button->pressed, root(), this, &Hallway::_on_quest_board_pressed);
    if (!board_) return;
    // This restores the close button whenever the inventory is closed, while the board's own
    // handler acts only during a pick.
    if (ItemManager* items = hud_ ? hud_->item_manager() : nullptr; items && items->close)
        items->close->pressed.connect(root(), [this] { board_->toggle_close_button(true); });
    // While the inventory is open for a submission the board cannot be closed under it.
    board_->toggle_hud.connect(root(), [this](bool show) { board_->toggle_close_button(show); });
    board_->open(hud_, box);
}

void Hallway::_on_quest_board_pressed() {
    if (board_) board_->show_task(true);
}

}  // namespace orvane
