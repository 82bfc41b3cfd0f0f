#pragma once
// The settings screen `settings` (layouts/settings.json), a part of the main menu and of every HUD:
// volume rows "Master", "BGM", "SFX", mute, text speed, window mode and resolution lists, the vsync
// box, confirm, reset, close and the controls section (the player's keys). It edits the values Globals
// and the preferences hold and writes the settings file and the preferences file (with the keys) only
// on creation, a text speed change, confirm and reset.
//
//   auto* s = Settings::of(get<eng::Node>("settings"));
//   s->show_settings(true);
#include <array>
#include <memory>
#include <string>

#include "engine/core/controller.h"

namespace eng {
class AnimationPlayer;
class Control;
class TextureButton;
namespace ui {
class HSlider;
class OptionButton;
}  // namespace ui
}  // namespace eng

namespace orvane {

class ControlsSection;
class Globals;
class Preferences;
class Texts;

class Settings : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/settings.json";

    Settings(Globals& globals, Preferences& preferences, const Texts& texts);
    ~Settings() override;
    // The settings screen held by a part built from its layout (null for anything else).
    static Settings* of(eng::Node* part);

    // True opens the screen (plays "intro", refills and selects both lists, the backdrop takes the
    // mouse); false slides it away and lets input through.
    void show_settings(bool toggle);
    bool is_open() const { return open_; }

    void on_ready() override;

    // The handlers, as the controls call them.
    void _on_volume_changed(std::string_view bus, double value);
    void _on_mute_pressed();
    void _on_text_speed_changed(double position);
    void _on_window_mode_select(int index);
    void _on_resolution_select(int index);
    void _on_confirm_pressed();
    void _on_reset_pressed();
    void _on_vsync_toggle_pressed();
    void _on_controls_pressed();
    // The controls section, built the first time it is asked for (null in a tree without input).
    ControlsSection* controls();

private:
    void set_volume_sliders(bool with_signal);
    void set_text_speed_slider();
    void fill_lists();
    int slider_position() const;
    void set_backdrop_taking_input(bool take);
    void show_vsync();
    // Both files at one of the screen's save points.
    void save_both();

    Globals& globals_;
    Preferences& preferences_;
    const Texts& texts_;
    std::unique_ptr<ControlsSection> controls_;
    // Where the controls section is built: its sixteen rows cost more than the rest of the menu's
    // start, and most visits to the settings never open it.
    eng::Node* controls_node_ = nullptr;
    bool open_ = false;
    eng::Control* backdrop_ = nullptr;
    eng::Node* panel_ = nullptr;
    eng::AnimationPlayer* anim_ = nullptr;
    std::array<eng::ui::HSlider*, 3> volume_{};
    eng::ui::HSlider* text_speed_ = nullptr;
    eng::ui::OptionButton* window_mode_ = nullptr;
    eng::ui::OptionButton* resolution_ = nullptr;
    eng::TextureButton* vsync_ = nullptr;
};

}  // namespace orvane
