#pragma once
// The research team, `research_team` (layouts/research_team.json): three researchers in the group
// `buttons`, one per upgrade field. The researcher whose field holds the upgrade due at the current
// upgrade level reads out its request through the shared dialogue box and then opens the inventory;
// each item picked and confirmed is settled against the record's `required_items`, and the request
// once filled raises the upgrade level. The others answer "What do you want?", and everyone says the
// work is done once the ninth upgrade is in.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/controller.h"
#include "engine/core/task.h"
#include "engine/data/value.h"

namespace eng {
class TextureButton;
}

namespace orvane {

class ActionBox;
struct ScreenContext;
class ItemBase;
class PlayerHud;

class ResearchTeam : public eng::Controller {
public:
    static constexpr std::string_view PATH = "main/research_team";
    static constexpr std::string_view LAYOUT = "layouts/research_team.json";
    // The researchers' replies that are not requests.
    static constexpr std::string_view RESPONSE_SCRIPT = "research_response";
    static constexpr std::string_view RESPONSE_ARC = "response";
    static constexpr std::string_view LEVEL_UP_TITLE = "Orvane Level Increased!";
    static constexpr double LEVEL_UP_DELAY = 1.0;
    // The hover outline: white smoke, 2 wide.
    static constexpr double OUTLINE_WIDTH = 2.0;

    explicit ResearchTeam(const ScreenContext& context) : context_(context) {}

    // The researcher pressed last had a request: the end of the dialogue opens the inventory.
    bool valid = false;
    // The record's open request itself (item code -> amount still owed).
    eng::Value required_items;
    // The `info` of the request shown last: the text of the level-up notification.
    std::string upgrade_info;
    // A copy of the view record of the item picked for submission.
    eng::Value submitted_item;

    void _on_researcher_pressed(const std::string& researcher);
    void _on_researcher_mouse_entered(eng::TextureButton* researcher);
    void _on_researcher_mouse_exited(eng::TextureButton* researcher);
    void _on_dialogue_box_finished(const std::optional<std::string>& outcome);
    void _on_item_manager_item_selected(ItemBase* tile);
    void _on_action_box_done(const eng::Value& code, bool yes);

    PlayerHud* hud() const { return hud_; }

    void on_ready() override;

private:
    // Settles the picked item against the open request.
    void submit_item();
    // One second after a filled request: the level-up notification (a game-wide wait), then the
    // inventory refresh (this screen's own wait).
    void announce_level_up();
    eng::Task refresh_after_level_up();
    // The HUD's counters, a cleared viewer and a rebuilt grid.
    void refresh_inventory();

    const ScreenContext& context_;
    PlayerHud* hud_ = nullptr;
    ActionBox* box_ = nullptr;
};

}  // namespace orvane
