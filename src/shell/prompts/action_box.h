#pragma once
// The confirmation box action_box: a yes-or-no question, or a notice with one button. It pauses the
// game while open (and keeps working through the pause) and answers with `done(code, answer)`.
// Every screen that asks questions instances layouts/action_box.json as its own part "action_box" and
// acts only on the codes it asked with:
//
//   box = get<eng::Node>("action_box")->controller() as ActionBox  (see ActionBox::of)
//   box->done.connect(root(), [this](const eng::Value& code, bool yes) { ... });
//   box->show_action(eng::Value("newgame"), "Are you sure?");
#include <string>

#include "engine/core/controller.h"
#include "engine/core/signal.h"
#include "engine/data/value.h"

namespace eng {
class Node;
class TextureButton;
namespace ui {
class RichTextLabel;
}
}  // namespace eng

namespace orvane {

class ActionBox : public eng::Controller {
public:
    static constexpr std::string_view LAYOUT = "layouts/action_box.json";

    // The box held by a part built from the box's layout (null for anything else).
    static ActionBox* of(eng::Node* part);

    // Opens the box with a question (or, with notice on, a single decline button).
    void show_action(const eng::Value& code, const std::string& text, bool notice = false,
                     const std::string& confirm_text = "YES", const std::string& decline_text = "NO");
    // Enables (false) or disables (true) all three buttons.
    void disable_all(bool disabled);

    // The question's code and the answer: true for Confirm, false for Decline and Decline2.
    eng::Signal<const eng::Value&, bool> done;

    const eng::Value& code() const { return code_; }
    bool showing() const { return showing_; }
    bool pause_override() const { return pause_override_; }

    void on_ready() override;

private:
    void answer(bool yes);

    eng::Value code_;
    bool showing_ = false;
    bool pause_override_ = false;
    eng::Node* panel_ = nullptr;
    eng::ui::RichTextLabel* message_ = nullptr;
    eng::TextureButton* confirm_ = nullptr;
    eng::TextureButton* decline_ = nullptr;
    eng::TextureButton* decline2_ = nullptr;
};

}  // namespace orvane
