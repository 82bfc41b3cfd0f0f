#pragma once
// The facility map, `game_map` (layouts/game_map.json): the hub between the areas. Each location is
// a map button named by its key (also the name of its screen, "main/<key>"); clicking one zooms the
// camera in and asks whether to go there, "YES" saves the power state and travels when the area has
// a screen, "NO" zooms back out. One second after arrival the end panel shows when both end
// conditions hold, and the inventory's starter grant runs.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/animation_player.h"
#include "engine/core/controller.h"
#include "engine/core/signal.h"
#include "engine/core/tween.h"
#include "engine/data/value.h"
#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"

namespace orvane {

class ActionBox;
class PlayerHud;
struct ScreenContext;

// A location on the map (layouts/map_button.json): its picture is its click area; while the pointer
// is on it an outline of the same shape shows. A left press inside raises button_pressed.
class MapButton : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/map_button.json";
    static constexpr std::string_view CONTROLLER = "MapButton";

    // The location key: the button's name.
    const std::string& key() const { return root()->name(); }
    // The point the camera zooms in on: the middle of the button's picture, in map coordinates.
    eng::Vec2 zoom_target() const;

    // Raised with the button on a left press inside its area.
    eng::Signal<MapButton*> button_pressed;

    void on_ready() override;

private:
    eng::TextureButton* button_ = nullptr;
    eng::Node* outline_ = nullptr;
};

// The end panel `game_end` of the map: shown, it and its backdrop catch the pointer and play "show";
// its close button plays "show" backwards, after which neither catches it.
class GameEnd : public eng::Controller {
public:
    static constexpr std::string_view CONTROLLER = "GameEnd";
    void show_panel(bool show);
    bool is_shown() const { return shown_; }
    void on_ready() override;

private:
    eng::AnimationPlayer* anim_ = nullptr;
    eng::Control* backdrop_ = nullptr;
    eng::Control* panel_ = nullptr;
    bool shown_ = false;
};

class GameMap : public eng::Controller {
public:
    // The map over the game's context, which outlives every screen.
    explicit GameMap(const ScreenContext& context) : context_(context) {}
    static constexpr std::string_view LAYOUT = "layouts/game_map.json";
    static constexpr std::string_view CONTROLLER = "GameMap";
    static constexpr std::string_view MUSIC = "bgm_3";
    static constexpr double ZOOM_IN = 1.5;
    static constexpr double ZOOM_IN_SECONDS = 1.5;
    static constexpr double ZOOM_OUT_SECONDS = 2.0;
    static constexpr eng::Vec2 REST_CENTER{640, 360};
    // Where the area screens are registered: "main/" + location key.
    static constexpr std::string_view SCREEN_FOLDER = "main/";

    // The name in the prompt ("materials_research_lab" -> "Materials Research Lab").
    static std::string prompt_name(std::string_view key);

    // The key of the location clicked last; none after the player declined.
    std::optional<std::string> active_location;

    // Starts the visit prompt for a location.
    void set_active_location(MapButton* button);
    // Saves the power state and changes to the location's screen, if it has one.
    void navigate_to(const std::string& key);
    // Stops any zoom and zooms in on a button (the centre moves at once).
    void zoom_in(MapButton* button);
    // Stops any zoom and zooms back to the resting view.
    void zoom_out();

    eng::ui::Camera* camera() const { return camera_; }
    PlayerHud* hud() const { return hud_; }
    GameEnd* game_end() const { return game_end_; }
    // The location's header and description; null when the table has no such key.
    eng::Value scene_info(std::string_view key) const;

    void _on_action_box_done(const eng::Value& code, bool yes);

    void on_ready() override;

private:
    eng::Task arrive();

    const ScreenContext& context_;
    eng::ui::Camera* camera_ = nullptr;
    eng::Node* hud_container_ = nullptr;
    PlayerHud* hud_ = nullptr;
    ActionBox* box_ = nullptr;
    eng::ui::RichTextLabel* box_header_ = nullptr;
    eng::ui::RichTextLabel* box_description_ = nullptr;
    GameEnd* game_end_ = nullptr;
    std::shared_ptr<eng::Tween> zoom_;
    eng::Value scene_info_;
};

}  // namespace orvane
