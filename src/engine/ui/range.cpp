/*
 * Holds a number kept within bounds and on a step grid, and shows or edits it as a progress bar or
 * a horizontal slider. Changes of bounds, step or value pass through snapped(), and all but
 * set_value_no_signal() go by way of set_value(), which raises value_changed only for a different
 * result. The slider turns pointer positions into values with value_at(), while drawing goes the
 * other way, from fraction() to a place on the track. Both controls use skin pictures when the
 * needed ones exist and plain rectangles otherwise.
 */
#include "engine/ui/range.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/property_util.h"
#include "engine/ui/render_support.h"
#include "engine/ui/skin.h"
#include "engine/ui/theme.h"

namespace eng::ui {

Range::Range(std::string name) : Control(std::move(name)) {}

// The grid is counted from min_, not from zero: with min 1 and step 5, 8 gives 1 + round(1.4) * 5
// = 6. NaN and either infinity become min_ before any arithmetic is done.
double Range::snapped(double v) const {
    if (!std::isfinite(v)) v = min_;
    if (step_ > 0) {
        v = min_ + std::round((v - min_) / step_) * step_;
        // Keep grid values tidy (0.15, not 0.15000000000000002) without moving them off the grid.
        v = std::round(v * 1e9) / 1e9;
    }
    // Clamping comes last because rounding can pass the end: over 0 to 10 with step 4, 10 rounds
    // to 12 and comes back as 10. The maximum can therefore be held even when it is off the grid.
    return std::clamp(v, min_, max_);
}

// One non-finite bound rejects the whole call and keeps both old bounds. std::clamp in snapped()
// needs max_ at or above min_, and both are stored before the value is applied again, so a
// value_changed handler already sees the new range.
void Range::set_range(double min_value, double max_value) {
    if (!std::isfinite(min_value) || !std::isfinite(max_value)) return;
    min_ = min_value;
    max_ = std::max(min_value, max_value);
    set_value(value_);
}

void Range::set_step(double step) {
    step_ = std::isfinite(step) && step > 0 ? step : 0.0;
    set_value(value_);
}

// The comparison is made after snapping, so a drag that stays within one step raises nothing. The
// value is stored before the signal, so handlers reading value() get the new one, and a handler
// that sets the same value again causes no further signal.
void Range::set_value(double v) {
    const double s = snapped(v);
    if (s == value_) return;
    value_ = s;
    value_changed.emit(value_);
}

void Range::set_value_no_signal(double v) {
    value_ = snapped(v);
}

double Range::fraction() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

// Each setter works against the bounds of the moment, so order matters: from the defaults, value
// 150 set before max_value 200 is clamped to 100 and stays there.
const PropertyTable& Range::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        PropertyTable t("Range", &Control::property_table());
        t.add<Range>("min_value", PropertyType::number, "0", "", getter(&Range::min_value),
                     setter(&Range::set_min));
        t.add<Range>("max_value", PropertyType::number, "100", "", getter(&Range::max_value),
                     setter(&Range::set_max));
        t.add<Range>("step", PropertyType::number, "", "values snap to it (0: no snapping)",
                     getter(&Range::step), setter(&Range::set_step));
        t.add<Range>("value", PropertyType::number, "0", "tweenable", getter(&Range::value),
                     setter(&Range::set_value));
        t.add<Range>("fraction", PropertyType::number, "", "where the value sits from min to max (read only)",
                     getter(&Range::fraction), nullptr);
        return t;
    }();
    return table;
}

ProgressBar::ProgressBar(std::string name)
    : Range(std::move(name)), fill_color_(theme::ACCENT), background_color_(theme::TRACK) {
    // With the default step of 1, a bar running from 0 to 1 could only be empty or full; 0.4 would
    // snap to 0.
    set_step(0.0);
    set_mouse_filter(MouseFilter::ignore);
    label_.set_center(true);
    label_.set_font_size(14);
}

void ProgressBar::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    const double f = std::clamp(fraction(), 0.0, 1.0);
    const Texture* under = styled_ ? nullptr : ui_picture(*this, "loading_bar_under");
    const Texture* fill = styled_ ? nullptr : ui_picture(*this, "loading_bar_fill");
    if (under && fill) {
        // The fill picture is drawn whole and cut at the fraction, so its rounded end is the bar's.
        const SliceMargins corners{9, 9, 9, 9};
        draw_nine_slice(context, *under, rect(), t, m, corners);
        if (f > 0) {
            // The clip box is in canvas space, so the filled part is transformed first. The pop
            // must match this push, or later drawing would be cut as well.
            context.push_clip_rect(canvas_bounds(Rect2(0, 0, size().x * f, size().y), t));
            draw_nine_slice(context, *fill, rect(), t, m, corners);
            context.pop_clip_rect();
        }
    } else {
        context.draw_rect(rect(), t, background_color_ * m);
        if (f > 0) context.draw_rect(Rect2(0, 0, size().x * f, size().y), t, fill_color_ * m);
        context.draw_rect(rect(), t, theme::BORDER * m, false, 1.0);
    }
    if (show_percentage_) {
        // Rounding down keeps 99.9% from reading as 100%. The small addition makes up for
        // floating-point error: 0.29 * 100 comes out just under 29 and would otherwise show 28%.
        label_.set_text(std::to_string(int(std::floor(f * 100.0 + 1e-9))) + "%", false);
        const Vec2 content = label_.measure(size().x, raster_scale(context, t));
        label_.draw(context, t, Vec2(0, std::floor((size().y - content.y) / 2)), size().x, theme::TEXT, m);
    }
}

const PropertyTable& ProgressBar::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        PropertyTable t("ProgressBar", &Range::property_table());
        // These three properties have no getter and can only be set. Setting either colour also
        // sets styled_, which nothing in the class clears again, so the pictures stay off for that
        // bar.
        t.add<ProgressBar>("show_percentage", PropertyType::boolean, "false", "", nullptr,
                           setter(&ProgressBar::set_show_percentage));
        t.add<ProgressBar>("fill_color", PropertyType::color, "", "setting a colour draws the bar plainly",
                           nullptr, setter(&ProgressBar::set_fill_color));
        t.add<ProgressBar>("background_color", PropertyType::color, "", "", nullptr,
                           setter(&ProgressBar::set_background_color));
        return t;
    }();
    return table;
}

HSlider::HSlider(std::string name) : Range(std::move(name)) {}

// The grabber's centre travels from 7 to width - 7. At width 114 the usable length is 100, so x =
// 57 gives (57 - 7) / 100 = 0.5, the middle of the range. Positions beyond the ends hold at min or
// max, and the floor of 1 avoids dividing by zero on a slider no wider than its grabber. The
// result is not snapped; set_value() does that.
double HSlider::value_at(double x) const {
    const double usable = std::max(1.0, size().x - GRABBER);
    const double f = std::clamp((x - GRABBER / 2) / usable, 0.0, 1.0);
    return min_value() + f * (max_value() - min_value());
}

void HSlider::gui_input(const InputEvent& event) {
    if (!editable_) return;
    switch (event.type) {
        case InputType::mouse_button:
            if (event.button != MouseButton::left) return;
            if (event.pressed) {
                dragging_ = true;
                // Taken before the press moves the value, so a plain click that jumps the grabber
                // also counts as a change when the drag ends.
                drag_start_value_ = value();
                drag_started.emit();
                set_value(value_at(event.local_position.x));
            } else if (dragging_) {
                dragging_ = false;
                // Compares only the start and the end: dragging away and back to the first value
                // reports false, though value_changed was raised on the way.
                drag_ended.emit(value() != drag_start_value_);
            }
            return;
        case InputType::mouse_motion:
            if (dragging_) set_value(value_at(event.local_position.x));
            return;
        case InputType::mouse_wheel: {
            // Without a step, one notch is a twentieth of the range, 0.05 for 0 to 1. Only the
            // sign of the wheel movement is used, not its size.
            const double unit = step() > 0 ? step() : (max_value() - min_value()) / 20.0;
            if (event.wheel.y != 0) {
                set_value(value() + (event.wheel.y > 0 ? unit : -unit));
                accept_event();  // a slider in a scrolled list turns; the list stays put
            }
            return;
        }
        case InputType::key: {
            if (!event.pressed) return;
            const double unit = step() > 0 ? step() : (max_value() - min_value()) / 20.0;
            // By key or by the action (scripts press actions, and the player may rebind them).
            if (event.action == "right" || event.keycode == SDLK_RIGHT) set_value(value() + unit);
            if (event.action == "left" || event.keycode == SDLK_LEFT) set_value(value() - unit);
            return;
        }
        default:
            return;
    }
}

void HSlider::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    const double cy = size().y / 2;
    // The inverse of value_at(): at width 114, fraction 0.5 gives 7 + 0.5 * 100 = 57, so the
    // grabber sits where a click would produce the same value.
    const double gx = GRABBER / 2 + std::clamp(fraction(), 0.0, 1.0) * std::max(0.0, size().x - GRABBER);
    const Texture* track = ui_picture(*this, "slider_track");
    const Texture* fill = ui_picture(*this, "slider_fill");
    // The order sets the priority: a slider that is not editable looks disabled even under the
    // pointer, and a held one looks pressed even after the pointer has left it.
    const std::string_view state = !editable_     ? "disabled"
                                   : dragging_    ? "pressed"
                                   : is_hovered() ? "hover"
                                                  : "normal";
    const Texture* grabber = ui_picture(*this, "slider_grabber", state);
    // One absent picture switches the whole slider to plain shapes, so the two styles are not
    // mixed.
    if (track && fill && grabber) {
        const double th = std::min(16.0, size().y);
        const Rect2 bar(0, cy - th / 2, size().x, th);
        const SliceMargins ends{7, 0, 7, 0};
        draw_nine_slice(context, *track, bar, t, m, ends);
        context.push_clip_rect(canvas_bounds(Rect2(0, 0, gx, size().y), t));
        draw_nine_slice(context, *fill, bar, t, m, ends);
        context.pop_clip_rect();
        // The grabber picture follows the slider's height within limits: a height of 20 gives 24,
        // and anything from 24 up gives 28.
        const double g = std::clamp(size().y + 4, 16.0, 28.0);
        context.draw_texture(*grabber, Rect2(), Rect2(gx - g / 2, cy - g / 2, g, g), t, m);
        if (has_focus())
            context.draw_rect(Rect2(gx - g / 2, cy - g / 2, g, g), t, theme::FOCUS * m, false, 1.0);
        return;
    }
    const double track_h = std::max(4.0, std::round(size().y / 5));
    context.draw_rect(Rect2(GRABBER / 2, cy - track_h / 2, std::max(0.0, size().x - GRABBER), track_h), t,
                      theme::TRACK * m);
    // The fill ends at the grabber's centre, hidden beneath it, and has zero width at the minimum.
    context.draw_rect(Rect2(GRABBER / 2, cy - track_h / 2, gx - GRABBER / 2, track_h), t, theme::ACCENT * m);
    const Color grab = !editable_     ? theme::BUTTON_DISABLED
                       : dragging_    ? theme::ACCENT_LIGHT
                       : is_hovered() ? theme::BUTTON_HOVER
                                      : theme::BUTTON;
    const Rect2 g(gx - GRABBER / 2, cy - size().y * 0.4, GRABBER, size().y * 0.8);
    context.draw_rect(g, t, grab * m);
    context.draw_rect(g, t, (has_focus() ? theme::FOCUS : theme::BORDER) * m, false, 1.0);
}

const PropertyTable& HSlider::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        PropertyTable t("HSlider", &Range::property_table());
        t.add<HSlider>("editable", PropertyType::boolean, "true", "", getter(&HSlider::editable),
                       setter(&HSlider::set_editable));
        t.add<HSlider>("dragging", PropertyType::boolean, "", "the grabber is held (read only)",
                       getter(&HSlider::dragging), nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng::ui
