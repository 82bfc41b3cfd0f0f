#pragma once
// The setting dashboard: a dial whose pointer steps through the five settings at each press, setting
// labels that ask for their info text while hovered, and the run controls (Confirm, Cancel, AddPower)
// that the machine drives.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/controller.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace eng {
class Node2D;
class TextureButton;
class Tween;
}  // namespace eng

namespace orvane {

class MachineSounds;

class Dashboard : public eng::Controller {
public:
    // The pointer's rest angle and its angle for each setting index, in degrees.
    static constexpr double def_rotation = -122.4;
    static constexpr std::array<double, 5> settings = {-96.0, -52.0, 0.0, 58.0, 96.0};
    // The info key of each setting label's marker, by index.
    static constexpr std::array<const char*, 5> INFO_KEYS = {"rough", "coarse", "one", "fine", "very_fine"};
    // Seconds of the pointer's elastic swing.
    static constexpr double SWING_SECONDS = 1.1;

    // The part plays its sounds through the machine's `sounds`.
    explicit Dashboard(MachineSounds& sounds) : sounds_(sounds) {}

    // The chosen setting's index; -1 at rest.
    int idx = -1;

    // Raised with the chosen setting's text at every press of the pointer.
    eng::Signal<const std::string&> update;
    // Raised with a label's info key and true when the mouse enters it, false when it leaves.
    eng::Signal<const std::string&, bool> settings_info;

    void on_ready() override;

    // Back to rest: no setting, the pointer swung to the rest angle, no label highlighted.
    void reset_dashboard();
    // Disables (true) or enables the pointer; the labels stay hoverable.
    void disable_dashboard(bool disabled);
    // The chosen setting's text; empty at rest.
    std::string get_setting() const;
    // Highlights the label of an index, or none.
    void highlight_label(std::optional<int> index);
    // A press of the pointer: the next setting.
    void _on_settings_pressed();
    // Seconds between the presses the setting keys make.
    static constexpr double KEY_STEP_SECONDS = 0.2;
    // A setting key (0 rough .. 4 very fine): the pointer is pressed, one step at a time with its
    // sound and a short wait, until it shows that setting; nothing while the pointer cannot turn.
    void turn_to_index(int index);

    eng::TextureButton* pointer() const;
    // The node turned by the swing (the pointer's pivot on the dial's centre).
    eng::Node2D* pointer_pivot() const;

private:
    void swing_to(double angle);
    eng::Task step_to_target();
    void _on_action_pressed(const std::string& action);

    MachineSounds& sounds_;
    std::shared_ptr<eng::Tween> swing_;
    // The setting a key asked for while the steps run; -1 when none is under way.
    int key_target_ = -1;
};

}  // namespace orvane
