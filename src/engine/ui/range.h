#pragma once
// Ranged controls: a value between min and max, snapped to a step (0: no snapping). ProgressBar shows
// the filled fraction; HSlider is dragged, clicked, wheeled or stepped with the arrow keys.
#include <string>

#include "engine/core/control.h"
#include "engine/ui/text_view.h"

namespace eng::ui {

class Range : public Control {
public:
    explicit Range(std::string name);

    double min_value() const { return min_; }
    double max_value() const { return max_; }
    double step() const { return step_; }
    double value() const { return value_; }
    // Sets the bounds (max below min is raised to min); the value is clamped and snapped again.
    void set_range(double min_value, double max_value);
    void set_min(double v) { set_range(v, std::max(v, max_)); }
    void set_max(double v) { set_range(std::min(min_, v), v); }
    // Step of the value grid counted from min; 0 or less: none.
    void set_step(double step);
    // Clamps and snaps, then raises value_changed when the value changed.
    void set_value(double v);
    // The same without value_changed.
    void set_value_no_signal(double v);
    // (value − min) / (max − min), 0 for an empty range.
    double fraction() const;
    // The value `v` would become.
    double snapped(double v) const;

    // Raised with the new value whenever it changes.
    Signal<double> value_changed;

    // The table of Range: min_value, max_value, step, value, fraction.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    double min_ = 0.0;
    double max_ = 100.0;
    double step_ = 1.0;
    double value_ = 0.0;
};

class ProgressBar : public Range {
public:
    explicit ProgressBar(std::string name = "ProgressBar");
    // Draws the percentage in the bar.
    void set_show_percentage(bool show) { show_percentage_ = show; }
    // Either colour set turns the bar to plain shapes in those colours (else the UI art draws it).
    void set_fill_color(const Color& c) { fill_color_ = c, styled_ = true; }
    void set_background_color(const Color& c) { background_color_ = c, styled_ = true; }

    void draw(DrawContext& context) override;
    // The table of ProgressBar: show_percentage, fill_color, background_color.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    bool show_percentage_ = false;
    Color fill_color_;
    Color background_color_;
    bool styled_ = false;
    TextView label_{this};
};

class HSlider : public Range {
public:
    explicit HSlider(std::string name = "HSlider");
    void set_editable(bool editable) { editable_ = editable; }
    bool editable() const { return editable_; }
    // True while the grabber is held.
    bool dragging() const { return dragging_; }
    // The value at a local x position.
    double value_at(double x) const;
    bool focusable() const override { return editable_; }

    // Raised when a drag starts and ends.
    Signal<> drag_started;
    Signal<bool> drag_ended;  // whether the value changed during the drag

    void gui_input(const InputEvent& event) override;
    void draw(DrawContext& context) override;
    // The table of HSlider: editable, dragging.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    static constexpr double GRABBER = 14.0;
    bool editable_ = true;
    bool dragging_ = false;
    double drag_start_value_ = 0.0;
};

}  // namespace eng::ui
