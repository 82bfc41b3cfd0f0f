/*
 * Slides the intake and output doors over their platforms and raises door_closed when a closing
 * slide ends. A press on a door comes in through on_ready() and opens that door; the machine calls
 * the same slide_door() to open or close one itself. The button's name picks the side, and the
 * side decides the active pair, the target and the sounds.
 */
#include "screens/machine/doors.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/tween.h"
#include "engine/ui/texture_button.h"
#include "screens/machine/orvane_sounds.h"

namespace orvane {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

void Doors::on_ready() {
    for (eng::TextureButton* door : {intake_door(), output_door()}) {
        if (!door) continue;
        door->pressed.connect(root(), [this, door] { slide_door("open", door); });
        // A door lights up under the pointer while it can be pressed.
        door->mouse_entered.connect(root(), [door] {
            if (!door->disabled()) door->effects().outline = true;
        });
    }
}

eng::TextureButton* Doors::intake_platform() const {
    return get<eng::TextureButton>("IntakePlatform");
}
eng::TextureButton* Doors::output_platform() const {
    return get<eng::TextureButton>("OutputPlatform");
}
eng::TextureButton* Doors::intake_door() const {
    return get<eng::TextureButton>("IntakeDoor");
}
eng::TextureButton* Doors::output_door() const {
    return get<eng::TextureButton>("OutputDoor");
}

void Doors::slide_door(std::string_view action, eng::TextureButton* button) {
    if (!button) return;
    // Names are compared in lower case, and a platform stands for its door: "IntakePlatform" and
    // "IntakeDoor" both move the intake door. Other names are ignored.
    const std::string name = lower(button->name());
    const bool intake = name == "intakedoor" || name == "intakeplatform";
    const bool output = name == "outputdoor" || name == "outputplatform";
    if (!intake && !output) return;
    active_door = intake ? intake_door() : output_door();
    active_platform = intake ? intake_platform() : output_platform();
    if (!active_door) return;
    // An action other than "close" counts as opening.
    const bool close = action == "close";
    // Only x changes: the intake door stands at -236 when open and 58 when closed, the output door
    // at 1196 and 901.
    double target = 0;
    if (intake) {
        target = close ? intake_door_final_pos.x : intake_door_initial_pos.x;
        if (close) {
            sounds_.play(root(), "close_l");
            sounds_.play(root(), "close_r");
        } else {
            sounds_.play(root(), "open_l");
        }
    } else {
        target = close ? output_door_final_pos.x : output_door_initial_pos.x;
        if (!close) sounds_.play(root(), "open_r");
    }
    // Each slide runs its own second, even toward where the door already stands; an earlier slide
    // is not stopped.
    if (intake && !close) show_open_hint(false);
    auto tw = root()->create_tween();
    tw->tween_property(active_door, "x", target, SLIDE_SECONDS)
        .set_trans(eng::Trans::sine)
        .set_ease(eng::Ease::in_out);
    // The callback is queued behind the slide, so a door that was already shut still reports,
    // SLIDE_SECONDS later.
    if (close) tw->tween_callback([this] { door_closed.emit(); });
}

void Doors::disable_doors(bool disabled) {
    for (eng::TextureButton* door : {intake_door(), output_door()}) {
        if (!door) continue;
        door->set_disabled(disabled);
        // A door lit before it was disabled would otherwise keep its outline until the mouse left
        // it.
        if (disabled) door->effects().outline = false;
    }
    if (disabled) show_open_hint(false);
}

void Doors::show_open_hint(bool shown) {
    if (eng::Node* hint = get("IntakeDoor/OpenHint")) hint->set_visible(shown);
}

bool Doors::open_hint_shown() const {
    const eng::Node* hint = get("IntakeDoor/OpenHint");
    return hint && hint->visible();
}

}  // namespace orvane
