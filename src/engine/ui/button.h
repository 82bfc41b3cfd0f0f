#pragma once
// Button: a captioned control that reports `pressed` when the left button is released over it after a
// press on it. A disabled button takes no input and is drawn dimmed.
#include <string>
#include <string_view>

#include "engine/core/control.h"
#include "engine/ui/skin.h"
#include "engine/ui/text_view.h"
#include "engine/ui/theme.h"

namespace eng::ui {

class Button : public Control {
public:
    explicit Button(std::string name = "Button");

    void set_text(const std::string& text) { view_.set_text(text, false); }
    const std::string& text() const { return view_.text(); }
    void set_font_size(int size) { view_.set_font_size(size); }
    void set_disabled(bool disabled);
    bool disabled() const { return disabled_; }
    // True while the left button is held after a press on it.
    bool is_pressing() const { return pressing_; }

    // Raised on release over the button after a press on it.
    Signal<> pressed;
    // Raised when the left button goes down and up on it.
    Signal<> button_down;
    Signal<> button_up;

    void gui_input(const InputEvent& event) override;
    bool focusable() const override { return !disabled_; }
    // A press, as a click makes it (nothing while disabled).
    void activate() override;
    void draw(DrawContext& context) override;
    // The table of Button: text, disabled, font_size, pressing, hovered.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

protected:
    // Background colour for the current state (plain look).
    Color state_color() const;
    // The state's picture suffix: normal, hover, pressed or disabled.
    std::string_view state_name() const;
    // Draws the background from art/ui/<picture>_<state> when there is one (true), else plain shapes.
    bool draw_frame(DrawContext& context, std::string_view picture, const SliceMargins& margins);
    TextView view_{this};

private:
    bool disabled_ = false;
    bool pressing_ = false;
};

}  // namespace eng::ui
