#pragma once
// The tutorial layer of the machine screen: thirteen dialogue steps with an arrow pointing at what each
// explains, a skip control, steps that follow each other on their own and three points where it waits
// for the machine to move it on. When the last step begins, `tutorial_done` is set and saved.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/controller.h"
#include "engine/core/task.h"

namespace orvane {

struct ScreenContext;

class TutorialScene : public eng::Controller {
public:
    static constexpr int end_idx = 14;
    // Steps shown without the arrow.
    static constexpr std::array<int, 5> hide_arrow_arr = {1, 4, 10, 13, 14};
    // Steps after whose dialogue the next step follows at once.
    static constexpr std::array<int, 9> AUTO_ADVANCE = {1, 3, 4, 7, 8, 9, 10, 11, 12};
    // The wait before the first step, counted through the scene change's pause.
    static constexpr double START_DELAY = 1.0;
    // The layout's place for notifications while the layer is shown, beside the usual dialogue box; a
    // step whose box has another placement uses the place named NOTIF_PLACE + "_" + that placement.
    static constexpr std::string_view NOTIF_PLACE = "notif_place";

    // The layer over the game's context: its record, save, dialogue box and change of screen.
    explicit TutorialScene(const ScreenContext& context) : context_(context) {}

    // The current step number, 1 to end_idx.
    int idx = 1;

    void on_ready() override;

    // Moves to the next step (the machine calls it at its three moments).
    void _on_next_pressed();
    // The skip control: the machine screen opens again and the tutorial starts over.
    void _on_skip_pressed();
    // The end of any dialogue of the shared box.
    void on_cutscene_finished();
    // Plays the step `idx`: its dialogue and, unless hidden for it, its arrow animation.
    void play_tutorial();
    // Shows the arrow exactly when the step has one.
    void button_visibility();

    // Whether the tutorial has ended (step 14 reached, or never started because it was done).
    bool ended() const { return ended_; }

private:
    static bool arrow_hidden(int step);
    eng::Task first_step();
    // Shows the notification place that goes with the box placement `box` ("" for the usual box) and
    // hides the others.
    void show_notif_place(const std::string& box);
    void finish();

    const ScreenContext& context_;
    bool ended_ = false;
};

}  // namespace orvane
