#pragma once
// The doors component: the intake and output platforms and the two sliding doors over them. It
// slides the doors, plays their sounds and reports each door that has finished closing.
#include <string_view>

#include "engine/core/controller.h"
#include "engine/core/math2d.h"
#include "engine/core/signal.h"

namespace eng {
class TextureButton;
}

namespace orvane {

class MachineSounds;

class Doors : public eng::Controller {
public:
    static constexpr eng::Vec2 intake_door_initial_pos{-236.0, 165.0};
    static constexpr eng::Vec2 intake_door_final_pos{58.0, 165.0};
    static constexpr eng::Vec2 output_door_initial_pos{1196.0, 165.0};
    static constexpr eng::Vec2 output_door_final_pos{901.0, 165.0};
    // Seconds of one slide.
    static constexpr double SLIDE_SECONDS = 1.0;

    // The part plays its sounds through the machine's `sounds`.
    explicit Doors(MachineSounds& sounds) : sounds_(sounds) {}

    // The door and the platform of the last slide; none before the first.
    eng::TextureButton* active_door = nullptr;
    eng::TextureButton* active_platform = nullptr;

    // Raised each time a door finishes a closing slide.
    eng::Signal<> door_closed;

    void on_ready() override;

    // Slides the door of `button` (a door or the platform behind it) "open" or "close".
    void slide_door(std::string_view action, eng::TextureButton* button);
    // Disables (true) or enables both doors; the platforms are left alone. Disabling hides the
    // intake door's hint.
    void disable_doors(bool disabled);
    // Shows or hides the hint on the closed intake door that a click opens it (shown after a cancel,
    // which leaves the door shut); it goes when the door slides open.
    void show_open_hint(bool shown);
    bool open_hint_shown() const;

    eng::TextureButton* intake_platform() const;
    eng::TextureButton* output_platform() const;
    eng::TextureButton* intake_door() const;
    eng::TextureButton* output_door() const;

private:
    MachineSounds& sounds_;
};

}  // namespace orvane
