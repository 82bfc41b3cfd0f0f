/*
 * Drives a demonstration screen: it types out a text over and over, swings a camera's zoom and
 * advances a progress bar at each button press. on_ready() looks up the controls once, and
 * on_process() animates them from one accumulated clock.
 */
#include "engine/ui/control_gallery.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/controller.h"
#include "engine/core/wiring.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/range.h"

namespace eng::ui {

namespace {

// The control pointers are not owned here, and each is tested for null before use.
class ControlGallery : public Controller {
public:
    void on_ready() override {
        report_ = get<RichTextLabel>("Report");
        camera_ = get<Camera>("MapView/Camera");
        progress_ = get<ProgressBar>("Column/Progress");
        if (auto* b = get<Button>("Column/Buttons/Confirm"))
            connect_handler(b->pressed, root(), this, &ControlGallery::_on_confirm_pressed);
        if (report_) report_->set_visible_characters(0);
    }

    void on_process(double dt) override {
        time_ += dt;
        if (report_) {
            // Thirty characters a second, then a pause with the whole text shown, then again.
            const int total = report_->get_total_character_count();
            // For 60 characters a cycle is 60 / 30 + 2 = 4 seconds. The added pause also keeps the
            // divisor of fmod above zero for an empty text.
            const double cycle = total / CHARS_PER_SECOND + 2.0;
            const double t = std::fmod(time_, cycle);
            report_->set_visible_characters(std::min(total, int(t * CHARS_PER_SECOND)));
        }
        // Swings between 1.0 and 1.5.
        if (camera_) camera_->set_zoom(1.25 + 0.25 * std::sin(time_ * 0.8));
    }

private:
    void _on_confirm_pressed() {
        if (progress_)
            progress_->set_value(std::fmod(progress_->value() + 3.0, progress_->max_value() + 3.0));
    }

    static constexpr double CHARS_PER_SECOND = 30.0;
    RichTextLabel* report_ = nullptr;
    Camera* camera_ = nullptr;
    ProgressBar* progress_ = nullptr;
    double time_ = 0;
};

}  // namespace

void register_control_gallery(LayoutRegistry& registry) {
    registry.register_controller("ControlGallery", [] { return std::make_unique<ControlGallery>(); });
}

}  // namespace eng::ui
