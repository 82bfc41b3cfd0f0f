/*
 * A press on a location zooms the camera in, stores its key in active_location and opens the
 * action box with the code "navigate". The answer comes back through _on_action_box_done, which
 * either travels using the stored key or clears it and zooms out. The HUD is hidden from the press
 * until the answer. Buttons and the end panel are controllers of their own that report through
 * signals, and layout nodes are looked up once in on_ready and checked for null before use, so a
 * layout may lack some of them.
 */
#include "screens/map/game_map.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/easing.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/task.h"
#include "engine/data/serialize.h"
#include "screens/hud/item_manager.h"
#include "screens/hud/player_hud.h"
#include "shell/game_services.h"
#include "shell/prompts/action_box.h"
#include "state/globals.h"
#include "state/texts.h"

namespace orvane {

namespace {

// The map's table of location texts, from assets/data/map.json; an empty map when it cannot be read.
eng::Value read_scene_info(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    // A file that cannot be opened leaves `why` empty, so the warning then names just the file; a
    // parse error adds its reason. Valid JSON without a scene_info map ends in the same fallback.
    std::optional<eng::Value> doc = in ? eng::from_json(text.str(), &why) : std::nullopt;
    eng::Value info = doc ? doc->get("scene_info") : eng::Value();
    if (!info.is_map()) {
        eng::log_warning("facility map: no location texts in " + file.string() +
                         (why.empty() ? "" : ": " + why));
        return eng::Value::new_map();
    }
    return info;
}

}  // namespace

// ---- map button ----

void MapButton::on_ready() {
    button_ = dynamic_cast<eng::TextureButton*>(root());
    outline_ = get("Outline");
    // The outline picture follows from the node's name: a button named "hallway" loads
    // art/map/hallway_hover.svg. Renaming a button therefore changes its picture, its texts and
    // its screen path together.
    if (auto* outline = dynamic_cast<eng::TextureRect*>(outline_))
        outline->set_texture("art/map/" + key() + "_hover.svg");
    if (outline_) outline_->hide();
    if (!button_) return;
    button_->mouse_entered.connect(root(), [this] {
        if (outline_) outline_->show();
    });
    button_->mouse_exited.connect(root(), [this] {
        if (outline_) outline_->hide();
    });
    button_->button_down.connect(root(), [this] { button_pressed.emit(this); });
}

eng::Vec2 MapButton::zoom_target() const {
    const auto* c = dynamic_cast<const eng::Control*>(root());
    // Half the size is added to the top left corner: a button at (100, 200) measuring 80 by 40
    // gives (140, 220).
    return c ? c->position() + c->size() * 0.5 : eng::Vec2();
}

// ---- end panel ----

void GameEnd::on_ready() {
    anim_ = get<eng::AnimationPlayer>("Anim");
    backdrop_ = get<eng::Control>("Backdrop");
    panel_ = get<eng::Control>("Panel");
    if (auto* close = get<eng::TextureButton>("Panel/Close"))
        close->pressed.connect(root(), [this] { show_panel(false); });
    // The signal comes after playing in either direction, so shown_ tells them apart: only a
    // finished closing hides the panel. If it is opened again while still closing, shown_ is true
    // and it stays.
    if (anim_)
        anim_->finished.connect(root(), [this](const std::string&) {
            if (!shown_) root()->hide();
        });
    root()->hide();
}

void GameEnd::show_panel(bool show) {
    shown_ = show;
    // The filters change at once, not when the animation ends, so the map takes clicks again while
    // the panel is still closing.
    const eng::MouseFilter filter = show ? eng::MouseFilter::stop : eng::MouseFilter::ignore;
    if (backdrop_) backdrop_->set_mouse_filter(filter);
    if (panel_) panel_->set_mouse_filter(filter);
    if (show) {
        root()->show();
        if (anim_) anim_->play("show");
    } else if (anim_) {
        anim_->play_backwards("show");
    } else {
        // Without an animation player no finished signal will come, so the panel is hidden
        // directly.
        root()->hide();
    }
}

// ---- map ----

std::string GameMap::prompt_name(std::string_view key) {
    std::string out;
    bool word_start = true;
    for (char c : key) {
        if (c == '_') {
            out += ' ';
            word_start = true;
            continue;
        }
        // toupper and tolower are undefined for negative values, which a plain char may hold,
        // hence the unsigned form. Letters after the first of a word are lowered, so
        // "cold_STORAGE" becomes "Cold Storage".
        const auto u = static_cast<unsigned char>(c);
        out += word_start ? char(std::toupper(u)) : char(std::tolower(u));
        word_start = false;
    }
    return out;
}

void GameMap::on_ready() {
    camera_ = get<eng::ui::Camera>("camera");
    // The view stays on the map picture at every zoom: a zoom on a room by the edge (the hallway
    // along the bottom) stops short of showing the ground beyond it.
    if (auto* picture = get<eng::Control>("camera/Background"); picture && camera_)
        camera_->set_limits(eng::Rect2(picture->position(), picture->size()));
    hud_container_ = get("HUD");
    hud_ = player_hud_of(get("HUD/player_hud"));
    box_ = ActionBox::of(get("action_box"));
    box_header_ = get<eng::ui::RichTextLabel>("action_box/Info/Scene");
    box_description_ = get<eng::ui::RichTextLabel>("action_box/Info/Scene2");
    game_end_ = dynamic_cast<GameEnd*>(get("game_end") ? get("game_end")->controller() : nullptr);
    if (services_ && services_->texts) services_->texts->apply(root());
    // The texts are read once per visit and kept in scene_info_, so a press needs no file access.
    scene_info_ = read_scene_info(tree()->layouts().root_dir() / "data" / "map.json");

    // The music, the box's answers and every location's press.
    if (services_ && services_->play_music) services_->play_music(MUSIC);
    if (box_)
        box_->done.connect(root(),
                           [this](const eng::Value& code, bool yes) { _on_action_box_done(code, yes); });
    if (eng::Node* buttons = get("camera/buttons")) {
        for (const auto& child : buttons->children()) {
            if (auto* b = dynamic_cast<MapButton*>(child->controller()))
                b->button_pressed.connect(root(),
                                          [this](MapButton* pressed) { set_active_location(pressed); });
        }
    }
    // A second later, the end panel and the starter grant.
    start(arrive());
}

eng::Task GameMap::arrive() {
    co_await eng::wait(1.0);
    if (services_ && services_->globals && services_->globals->has_completed_all_end_conditions() &&
        game_end_)
        game_end_->show_panel(true);
    if (hud_ && hud_->item_manager()) hud_->item_manager()->check_item_list();
}

eng::Value GameMap::scene_info(std::string_view key) const {
    return scene_info_.get(key);
}

void GameMap::set_active_location(MapButton* button) {
    if (!button) return;
    if (hud_container_) hud_container_->hide();
    zoom_in(button);
    // The key is stored before the question opens, because the answer carries only the code
    // "navigate" and not the location.
    active_location = button->key();
    if (box_)
        box_->show_action(eng::Value("navigate"),
                          "Do you want to proceed to " + prompt_name(button->key()) + "?");
    // A location without texts keeps what the box showed before.
    if (const eng::Value info = scene_info(button->key()); info.is_map()) {
        if (box_header_) box_header_->set_text("[center]" + info.get("header").as_text() + "[/center]");
        if (box_description_) box_description_->set_text(info.get("desc").as_text());
    }
}

void GameMap::_on_action_box_done(const eng::Value& code, bool yes) {
    // The HUD returns for every answer, whatever its code, so this stands before the check that
    // filters out other questions.
    if (hud_container_) hud_container_->show();
    if (code.as_text() != "navigate") return;
    if (yes) {
        // After a yes, active_location and the zoom are kept; only a no clears the key and returns
        // the view.
        if (active_location) navigate_to(*active_location);
        return;
    }
    active_location.reset();
    zoom_out();
}

void GameMap::navigate_to(const std::string& key) {
    // The power state is saved before the screen change is requested, and also when the location
    // turns out to have no screen.
    if (hud_) hud_->update_power();
    const std::string path = std::string(SCREEN_FOLDER) + key;
    // A location without a screen stays zoomed in; the player may pick another.
    if (services_ && services_->scene_exists && services_->scene_exists(path) && services_->change_scene)
        services_->change_scene(path);
}

void GameMap::zoom_in(MapButton* button) {
    if (!camera_ || !button) return;
    // A running zoom is stopped first, since two tweens would otherwise write the camera's zoom at
    // the same time, for instance when a location is pressed while the view is still zooming out.
    if (zoom_) zoom_->kill();
    camera_->set_center(button->zoom_target());
    // The zoom goes on while the question holds the game paused, so the player sees where it leads.
    zoom_ = root()->create_tween();
    zoom_->set_process_mode(eng::ProcessMode::always);
    zoom_->tween_property(camera_, "zoom", ZOOM_IN, ZOOM_IN_SECONDS)
        .set_trans(eng::Trans::expo)
        .set_ease(eng::Ease::out);
}

void GameMap::zoom_out() {
    if (!camera_) return;
    if (zoom_) zoom_->kill();
    // As in zoom_in, the centre jumps at once and only the zoom is animated, here back to 1.0 over
    // two seconds.
    camera_->set_center(REST_CENTER);
    zoom_ = root()->create_tween();
    zoom_->set_process_mode(eng::ProcessMode::always);
    zoom_->tween_property(camera_, "zoom", 1.0, ZOOM_OUT_SECONDS)
        .set_trans(eng::Trans::expo)
        .set_ease(eng::Ease::out);
}

}  // namespace orvane
