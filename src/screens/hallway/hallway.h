#pragma once
// The hallway, `hallway` (layouts/hallway.json): the quest board button on the wall and the quest
// board itself, `hallway_scene` (layouts/hallway_scene.json), where posted quests are listed, read and
// answered with an item from the inventory. A correct item completes the quest and pays reputation, a
// wrong one is destroyed; every answer runs the reputation check, and a raised research level posts
// the new level's quests at once. The board works on the record's own `active_quests` and
// `completed_quests` and saves after every answer and when the player leaves by the map.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/controller.h"
#include "engine/core/signal.h"
#include "engine/core/tween.h"
#include "engine/data/value.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"

namespace orvane {

class ActionBox;
class ItemBase;
class PlayerHud;
struct ScreenContext;

// One entry of the board's list (layouts/quest_item.json): shows its quest's title, turns dark green
// when the quest is done, and raises `clicked` with the quest key when pressed.
class QuestItem : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/quest_item.json";
    static constexpr std::string_view CONTROLLER = "QuestItem";

    // The quest key and the quest's stored record.
    std::string quest_name;
    eng::Value info;

    // Fills the entry for a quest; `title` is the catalogue's.
    void set_quest(const std::string& key, const eng::Value& record, const std::string& title);
    // Marks the entry done (title with " [DONE]", dark green) or open.
    void quest_done(bool done);
    bool is_done() const { return done_; }

    eng::Signal<const std::string&> clicked;

    void on_ready() override;

private:
    eng::TextureButton* button_ = nullptr;
    eng::ui::Label* title_ = nullptr;
    eng::Node* done_background_ = nullptr;
    std::string plain_title_;
    bool done_ = false;
};

// The quest item controller of a quest_item instance (nullptr for other nodes).
QuestItem* quest_item_of(eng::Node* node);

// The quest board `hallway_scene`.
class QuestBoard : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/hallway_scene.json";
    static constexpr std::string_view CONTROLLER = "QuestBoard";
    static constexpr double SLIDE_SECONDS = 0.2;
    static constexpr double FADE_IN_SECONDS = 0.2;
    static constexpr double FADE_OUT_SECONDS = 0.12;
    // How far right of its place the panel starts its slide in.
    static constexpr double SLIDE_DISTANCE = 160;
    static constexpr double ALL_DONE_DELAY = 1.0;
    static constexpr std::string_view ALL_DONE_SCRIPT = "hallway_tasks";
    static constexpr std::string_view ALL_DONE_LINE =
        "You have completed all available tasks in the hallway.";
    static constexpr std::string_view NO_TASKS_TEXT = "There are no posted tasks currently.";

    // all_done_script: the content's dialogue script of the all-done line (arc "tasks", key "default");
    // without one the board plays the line from a script of its own.
    QuestBoard(const ScreenContext& context, eng::Value all_done_script)
        : all_done_script_(std::move(all_done_script)), context_(context) {}

    // The selected quest: submissions answer it.
    std::optional<std::string> target_quest;
    // A copy of the view record of the item picked for submission.
    eng::Value target_item;
    // The record's own containers.
    eng::Value active_quests;
    eng::Value completed_quests;

    // Opening the hallway: binds to the record, the HUD and the screen's confirmation box, posts the
    // level's quests, builds the list, selects the first quest and runs the reputation check.
    void open(PlayerHud* hud, ActionBox* box);

    // Opens (true) or closes the board with its slide and fade; closed, it takes no clicks.
    void show_task(bool show);
    bool is_shown() const { return shown_; }
    // Shows or hides the board's Close button.
    void toggle_close_button(bool show);
    // Raised with false when Submit opens the inventory for a submission, with true once that ends.
    eng::Signal<bool> toggle_hud;
    // The record holds the board's containers already; this writes the save file.
    void update_save();

    // Posts every quest of the research level the record lacks.
    void offer_quests(int64_t research_level);
    // Rebuilds the list from active_quests, then refreshes it.
    void build_list();
    // Orders the entries open first, marks the done ones, and schedules the all-done line when every
    // quest is done.
    void refresh_list();
    // Shows a quest in the viewer; Submit only while it is open.
    void show_quest(const std::string& key);

    // The entries in list order.
    std::vector<QuestItem*> entries() const;

    void _on_quest_item_clicked(const std::string& key);
    void _on_submit_pressed();
    void _on_close_pressed();
    void _on_item_selected(ItemBase* tile);
    void _on_action_box_done(const eng::Value& code, bool yes);
    void _on_research_level_increased();
    void _on_map_pressed();

    void on_ready() override;
    void on_exit_tree() override;

private:
    void settle_submission();
    eng::Task show_all_done();

    eng::Value all_done_script_;
    const ScreenContext& context_;
    PlayerHud* hud_ = nullptr;
    ActionBox* box_ = nullptr;
    eng::Control* backdrop_ = nullptr;
    eng::Control* panel_ = nullptr;
    eng::Vec2 panel_home_;
    eng::ui::VBox* list_ = nullptr;
    eng::ui::ScrollContainer* list_scroll_ = nullptr;
    eng::ui::Label* title_ = nullptr;
    eng::ui::RichTextLabel* desc_ = nullptr;
    eng::ui::ScrollContainer* desc_scroll_ = nullptr;
    eng::TextureButton* submit_ = nullptr;
    eng::Node* completed_ = nullptr;  // stands where Submit was while a done quest is shown
    eng::TextureButton* close_ = nullptr;
    std::shared_ptr<eng::Tween> slide_;
    std::shared_ptr<eng::Tween> fade_end_;
    int research_listener_ = 0;
    bool shown_ = false;
    bool picking_ = false;  // the inventory is open for a submission
};

// The hallway screen: the quest board button opens the board.
class Hallway : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/hallway.json";
    static constexpr std::string_view CONTROLLER = "Hallway";

    QuestBoard* board() const { return board_; }
    PlayerHud* hud() const { return hud_; }

    void _on_quest_board_pressed();

    void on_ready() override;

private:
    QuestBoard* board_ = nullptr;
    PlayerHud* hud_ = nullptr;
};

}  // namespace orvane
