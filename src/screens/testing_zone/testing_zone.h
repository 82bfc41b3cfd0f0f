#pragma once
// The testing zone `testing_zone` (layouts/testing_zone.json), reached from the facility map: the
// player puts an inventory item on the test platform, confirms the experiment, and a short dialogue
// from the test script (assets/data/dialogue/testing_zone.json) tells how the test subject reacts.
// While an experiment is on, neither the platform nor the subject can be used. The item is never
// used up: it stays in the inventory.
//
// Parts: Buttons/Platform (with item_spawnpoint), Buttons/Girl, player_hud, action_box.
#include <string>
#include <string_view>

#include "engine/core/controller.h"
#include "engine/core/task.h"
#include "engine/data/value.h"
#include "engine/render/picture_nodes.h"
#include "engine/ui/texture_button.h"

namespace orvane {

class ActionBox;
struct ScreenContext;
class ItemBase;
class PlayerHud;

class TestingZone : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/testing_zone.json";
    static constexpr std::string_view CONTROLLER = "TestingZone";
    static constexpr std::string_view PATH = "main/testing_zone";
    // The test script's name in the content, and the arc of every item without a reaction of its own.
    static constexpr std::string_view SCRIPT = "testing_zone";
    static constexpr std::string_view WIP_ARC = "wip";
    static constexpr std::string_view STORY_KEY = "intro";
    static constexpr std::string_view CODE = "experiment";
    static constexpr std::string_view QUESTION = "Start experiment?";
    // Size the item's picture is drawn at on the platform; offsets are given on a 256-unit picture.
    static constexpr double PICTURE_SIZE = 180;

    explicit TestingZone(const ScreenContext& context) : context_(context) {}

    // The picture on the platform (null while it is empty) and the code of the item picked last.
    eng::Sprite* active_item() const { return active_item_; }
    const std::string& active_item_id() const { return active_item_id_; }
    // True from the pick of an item until the experiment ends.
    bool in_experiment() const { return in_experiment_; }
    // Whether an item has a scripted reaction: an arc of its own in the test script.
    bool has_reaction(std::string_view code) const;

    void _on_platform_pressed();
    void _on_girl_pressed() {}
    void _on_item_manager_item_selected(ItemBase* tile);
    void _on_action_box_done(const eng::Value& code, bool yes);
    void _on_dialogue_finished();

    void on_ready() override;

private:
    eng::Task ask();
    void end_experiment();
    void set_buttons_enabled(bool enabled);
    void remove_item_picture();
    // The subject's struggle while a scripted reaction plays.
    void struggle_effect(bool on);

    const ScreenContext& context_;
    eng::TextureButton* platform_ = nullptr;
    eng::TextureButton* girl_ = nullptr;
    eng::Node* spawnpoint_ = nullptr;
    PlayerHud* hud_ = nullptr;
    ActionBox* box_ = nullptr;
    eng::Sprite* active_item_ = nullptr;
    std::string active_item_id_;
    bool in_experiment_ = false;
};

}  // namespace orvane
