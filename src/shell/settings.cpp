#include "shell/settings.h"

#include <algorithm>
#include <cmath>

#include "engine/app/input_service.h"
#include "engine/core/animation_player.h"
#include "engine/core/control.h"
#include "engine/core/wiring.h"
#include "engine/ui/option_button.h"
#include "engine/ui/range.h"
#include "engine/ui/texture_button.h"
#include "shell/keyboard.h"
#include "shell/parts/controls_section.h"
#include "state/globals.h"
#include "state/preferences.h"

namespace orvane {

Settings::Settings(Globals& globals, Preferences& preferences, const Texts& texts)
    : globals_(globals), preferences_(preferences), texts_(texts) {}

Settings::~Settings() = default;

Settings* Settings::of(eng::Node* part) {
    return part ? dynamic_cast<Settings*>(part->controller()) : nullptr;
}

void Settings::on_ready() {
    // The screen keeps working while the game is paused (the pause menu opens it).
    root()->set_process_mode(eng::ProcessMode::always);
    backdrop_ = get<eng::Control>("Backdrop");
    panel_ = get<eng::Node>("Panel");
    anim_ = get<eng::AnimationPlayer>("Anim");
    text_speed_ = get<eng::ui::HSlider>("Panel/TextSpeed/Slider");
    window_mode_ = get<eng::ui::OptionButton>("Panel/WindowMode/Options");
    resolution_ = get<eng::ui::OptionButton>("Panel/Resolution/Options");
    vsync_ = get<eng::TextureButton>("Panel/VSync/Toggle");
    for (size_t i = 0; i < Globals::AUDIO_BUSES.size(); ++i)
        volume_[i] = get<eng::ui::HSlider>("Panel/" + std::string(Globals::AUDIO_BUSES[i]) + "/Slider");

    // Closed until opened.
    if (panel_) panel_->hide();
    set_backdrop_taking_input(false);
    if (anim_)
        anim_->finished.connect(root(), [this](const std::string&) {
            if (!open_ && panel_) panel_->hide();
        });

    // 1. Close and the text speed slider.
    if (auto* close = get<eng::TextureButton>("Panel/Close"))
        close->pressed.connect(root(), [this] { show_settings(false); });
    if (text_speed_)
        connect_handler(text_speed_->value_changed, root(), this, &Settings::_on_text_speed_changed);
    // 2. The volume sliders show the stored values; the buses are not touched yet.
    set_volume_sliders(false);
    // 3. The text speed slider on the stored speed; the file is written.
    set_text_speed_slider();
    save_both();
    // 4. Each row drives its bus, which takes the stored value now.
    for (size_t i = 0; i < volume_.size(); ++i) {
        const std::string_view bus = Globals::AUDIO_BUSES[i];
        if (volume_[i])
            volume_[i]->value_changed.connect(root(), [this, bus](double v) { _on_volume_changed(bus, v); });
        if (globals_.apply_bus_volume)
            globals_.apply_bus_volume(bus, globals_.audio_settings_data.get(bus).as_real(1.0));
    }
    // 5. A choice in a list goes to Globals first, then to this screen.
    if (window_mode_)
        window_mode_->item_selected.connect(root(), [this](int i) {
            globals_._on_window_mode_select(i);
            _on_window_mode_select(i);
        });
    if (resolution_)
        resolution_->item_selected.connect(root(), [this](int i) {
            globals_._on_resolution_select(i);
            _on_resolution_select(i);
        });
    // 6. Both lists filled, the recorded entries shown.
    fill_lists();

    if (auto* b = get<eng::TextureButton>("Panel/Mute"))
        connect_handler(b->pressed, root(), this, &Settings::_on_mute_pressed);
    if (auto* b = get<eng::TextureButton>("Panel/Confirm"))
        connect_handler(b->pressed, root(), this, &Settings::_on_confirm_pressed);
    if (auto* b = get<eng::TextureButton>("Panel/Reset"))
        connect_handler(b->pressed, root(), this, &Settings::_on_reset_pressed);
    if (vsync_) connect_handler(vsync_->pressed, root(), this, &Settings::_on_vsync_toggle_pressed);
    show_vsync();

    // The player's keys, a section of its own over the same place, built when it first opens.
    controls_node_ = root()->find("controls");
    if (controls_node_) controls_node_->hide();
    if (auto* b = get<eng::TextureButton>("Panel/Controls"))
        connect_handler(b->pressed, root(), this, &Settings::_on_controls_pressed);
}

ControlsSection* Settings::controls() {
    if (controls_ || !controls_node_ || !root()) return controls_.get();
    eng::InputService* input = eng::InputService::of(*root());
    if (!input) return nullptr;
    controls_ = std::make_unique<ControlsSection>(*controls_node_, texts_, *input);
    controls_->closed = [this] {
        if (open_ && panel_) panel_->show();
    };
    return controls_.get();
}

void Settings::_on_controls_pressed() {
    ControlsSection* section = controls();
    if (!section) return;
    if (panel_) panel_->hide();
    section->show(true);
}

void Settings::save_both() {
    globals_.update_settings_data();
    if (eng::InputService* input = root() ? eng::InputService::of(*root()) : nullptr)
        preferences_.set_bindings(bindings_record(input->map(), preferences_.bindings()));
    preferences_.save();
}

void Settings::show_vsync() {
    if (!vsync_) return;
    const std::string box = preferences_.vsync() ? "art/ui/checkbox_on_" : "art/ui/checkbox_off_";
    vsync_->set_texture(eng::TextureButton::State::normal, box + "normal.svg");
    vsync_->set_texture(eng::TextureButton::State::hover, box + "hover.svg");
    vsync_->set_texture(eng::TextureButton::State::pressed, box + "hover.svg");
    vsync_->set_texture(eng::TextureButton::State::disabled, box + "disabled.svg");
}

void Settings::_on_vsync_toggle_pressed() {
    // Takes effect at once, like the volumes; written with the rest at confirm.
    preferences_.set_vsync(!preferences_.vsync());
    show_vsync();
}

void Settings::set_volume_sliders(bool with_signal) {
    for (size_t i = 0; i < volume_.size(); ++i) {
        if (!volume_[i]) continue;
        const double v = globals_.audio_settings_data.get(Globals::AUDIO_BUSES[i]).as_real(1.0);
        if (with_signal)
            volume_[i]->set_value(v);
        else
            volume_[i]->set_value_no_signal(v);
    }
}

void Settings::set_text_speed_slider() {
    // A stored speed off the list takes the nearest listed one.
    const double speed = Globals::nearest_text_speed(globals_.text_speed);
    int position = 2;
    for (size_t i = 0; i < Globals::text_speeds.size(); ++i)
        if (Globals::text_speeds[i] == speed) position = int(i);
    if (text_speed_) text_speed_->set_value_no_signal(position);
    globals_.text_speed = Globals::text_speeds[size_t(position)];
}

int Settings::slider_position() const {
    if (!text_speed_) return 2;
    const int p = int(std::lround(text_speed_->value()));
    return std::clamp(p, 0, int(Globals::text_speeds.size()) - 1);
}

void Settings::fill_lists() {
    if (window_mode_) {
        window_mode_->clear();
        for (auto label : Globals::WINDOW_MODES) window_mode_->add_item(std::string(label));
        window_mode_->select(int(globals_.video_settings_data.get("window_mode").as_int(0)));
    }
    if (resolution_) {
        resolution_->clear();
        for (const auto& r : Globals::RESOLUTION_OPTIONS) resolution_->add_item(std::string(r.label));
        resolution_->select(int(globals_.video_settings_data.get("resolution").as_int(1)));
    }
}

void Settings::set_backdrop_taking_input(bool take) {
    if (!backdrop_) return;
    backdrop_->set_mouse_filter(take ? eng::MouseFilter::stop : eng::MouseFilter::ignore);
    backdrop_->set_visible(take);
}

void Settings::show_settings(bool toggle) {
    open_ = toggle;
    // The screen opens on its main panel; leaving it leaves the controls too.
    if (controls_ && controls_->is_open()) controls_->show(false);
    if (toggle) {
        if (panel_) panel_->show();
        if (anim_) anim_->play("intro");
        fill_lists();
        set_backdrop_taking_input(true);
    } else {
        if (anim_ && anim_->play_backwards("intro")) {
            // the panel hides when the animation has run back
        } else if (panel_) {
            panel_->hide();
        }
        set_backdrop_taking_input(false);
    }
}

void Settings::_on_volume_changed(std::string_view bus, double value) {
    globals_.audio_settings_data[bus] = value;
    if (globals_.apply_bus_volume) globals_.apply_bus_volume(bus, value);
}

void Settings::_on_mute_pressed() {
    for (auto* s : volume_)
        if (s) s->set_value(0.0);
}

void Settings::_on_text_speed_changed(double) {
    globals_.text_speed = Globals::text_speeds[size_t(slider_position())];
    save_both();
}

void Settings::_on_window_mode_select(int index) {
    if (!resolution_) return;
    if (index == 2) {
        // Shown only: neither the window size nor the recorded resolution changes.
        resolution_->select(2);
        resolution_->set_disabled(true);
    } else if (index == 0 || index == 1) {
        resolution_->set_disabled(false);
    }
}

void Settings::_on_resolution_select(int index) {
    if (index < 0 || size_t(index) >= Globals::RESOLUTION_OPTIONS.size()) return;
    const auto& r = Globals::RESOLUTION_OPTIONS[size_t(index)];
    if (globals_.window_hooks.set_window_size) globals_.window_hooks.set_window_size(r.width, r.height);
}

void Settings::_on_confirm_pressed() {
    // Hidden at once, without the closing animation.
    open_ = false;
    if (anim_) anim_->stop();
    if (panel_) panel_->hide();
    set_backdrop_taking_input(false);
    globals_.text_speed = Globals::text_speeds[size_t(slider_position())];
    save_both();
}

void Settings::_on_reset_pressed() {
    globals_.reset_settings_data();
    preferences_.reset();
    // The sliders are routed by now, so the buses follow them.
    set_volume_sliders(true);
    set_text_speed_slider();
    show_vsync();
    save_both();
}

}  // namespace orvane
