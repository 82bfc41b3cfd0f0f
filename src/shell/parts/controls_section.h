#pragma once
// The controls section of the settings screen (layouts/controls.json, instanced as "controls"): every
// action the player may rebind, with its keys, in two columns of rows (layouts/controls_row.json).
// Choosing a row's key waits for the next key press, which then becomes the action's one key; a key
// another action has asks before it moves, a key the game keeps or the last key of an action that
// must keep one is refused with a word why, and Reset puts every key back. Changes take effect at
// once; the settings screen writes them at its save points.
//
//   ControlsSection section(*root()->find("controls"), texts, input_service);
//   section.closed = [this] { show_main_panel(); };
//   section.show(true);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/keyboard.h"

namespace eng {
class Control;
class InputService;
class Node;
class TextureButton;
struct InputEvent;
namespace ui {
class Label;
}
}  // namespace eng

namespace orvane {

class Texts;

class ControlsSection {
public:
    // Builds the rows under `root` (the instanced section) for the bindings of `input`.
    ControlsSection(eng::Node& root, const Texts& texts, eng::InputService& input);
    // Stops waiting for a key, so no capture outlives the section.
    ~ControlsSection();
    ControlsSection(const ControlsSection&) = delete;
    ControlsSection& operator=(const ControlsSection&) = delete;

    // Shows the section with fresh rows, or hides it (any wait or question ends unanswered).
    void show(bool open);
    bool is_open() const;
    // The action whose row waits for a key, or empty.
    const std::string& waiting_for() const { return waiting_; }
    // Raised when the player leaves the section (Close or Back).
    std::function<void()> closed;

    // The handlers, as the controls call them.
    void _on_key_pressed(const std::string& action);
    void _on_key_captured(const eng::InputEvent& event);
    void _on_confirm_pressed();
    void _on_decline_pressed();
    void _on_reset_pressed();
    void _on_close_pressed();

private:
    struct Row {
        std::string action;
        eng::TextureButton* key = nullptr;
        eng::ui::Label* label = nullptr;
    };
    void refresh_rows();
    void start_waiting(const std::string& action);
    void stop_waiting();
    void ask(const std::string& action, const Rebind& plan);
    void close_question();
    void say(const std::string& text);
    // A text of the table with {action}, {key} and {other} filled in.
    std::string words(std::string_view key, std::string_view action = {}, std::string_view key_name = {},
                      std::string_view other = {}) const;
    std::string action_word(std::string_view action) const;
    void focus_row(const std::string& action);

    eng::Node& root_;
    const Texts& texts_;
    eng::InputService& input_;
    std::weak_ptr<void> input_alive_;
    std::vector<Row> rows_;
    eng::Node* panel_ = nullptr;
    eng::Control* catcher_ = nullptr;
    eng::Node* question_ = nullptr;
    eng::ui::Label* hint_ = nullptr;
    eng::ui::Label* message_ = nullptr;
    std::string waiting_;
    // Whether the row's key had the keyboard's focus when its wait began: it gets it back after.
    bool refocus_ = false;
    // The move the question asks about, and the row it is for.
    std::string asking_for_;
    Rebind pending_;
};

}  // namespace orvane
