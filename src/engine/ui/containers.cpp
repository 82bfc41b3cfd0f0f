/*
 * Lays out control children in boxes and grids, draws plain rectangles and panels, and scrolls a
 * child larger than its container. Layout is deferred: a change raises a pending flag in
 * Container, and process() answers it with one call to the subclass's arrange(), however many
 * changes came before. Box and grid arrange() place the visible children and may then resize the
 * container itself. The scroll container instead moves its content to a negative offset, and
 * set_scroll() is the one place where that offset is clamped and applied.
 */
#include "engine/ui/containers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/property_util.h"
#include "engine/ui/skin.h"
#include "engine/ui/theme.h"

namespace eng::ui {

namespace {

// Keeps child order, which decides the layout order. The pointers are borrowed from the node, so
// use the list at once and don't keep it across changes to the children.
std::vector<Control*> visible_controls(const Node& n) {
    std::vector<Control*> out;
    for (const auto& c : n.children())
        if (c->is_control() && c->visible()) out.push_back(static_cast<Control*>(c.get()));
    return out;
}

}  // namespace

void Container::set_size(Vec2 s) {
    // An unchanged size must not raise the flag, or setting the same size each frame would arrange
    // the children each frame.
    if (s == size()) return;
    Control::set_size(s);
    arrange_pending_ = true;
}

// Places the children at once instead of waiting for the first process(). The flag is cleared last
// because arrange() may call set_size(), which raises it again.
void Container::ready() {
    arrange();
    arrange_pending_ = false;
}

void Container::process(double) {
    if (!arrange_pending_) return;
    arrange();
    // The container's own fit to its children is part of this arrangement, not a new change.
    arrange_pending_ = false;
}

BoxContainer::BoxContainer(std::string name, bool vertical)
    : Container(std::move(name)), vertical_(vertical) {
    set_mouse_filter(MouseFilter::pass);
}

// Walks the children along the main axis, with `at` as the running end and `across` as the largest
// cross size. In a vertical box, heights 20 and 30 with a gap of 4 give y 0 and 24 and a length of
// 54.
void BoxContainer::arrange() {
    double at = 0, across = 0;
    bool first = true;
    for (Control* c : visible_controls(*this)) {
        // The gap goes before each child but the first, so none trails the last one and the fitted
        // length is exact.
        if (!first) at += separation_;
        first = false;
        // Only the main axis is set; a child keeps its own offset on the other one.
        c->set_position(vertical_ ? Vec2(c->position().x, at) : Vec2(at, c->position().y));
        at += vertical_ ? c->size().y : c->size().x;
        across = std::max(across, vertical_ ? c->size().x : c->size().y);
    }
    // The length follows the children both ways, down to 0 when none is visible, while the cross
    // size only grows: a box made wider than its children stays that wide.
    if (fit_) {
        const Vec2 s =
            vertical_ ? Vec2(std::max(size().x, across), at) : Vec2(at, std::max(size().y, across));
        if (!(s == size())) set_size(s);
    }
}

const PropertyTable& BoxContainer::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        PropertyTable t("BoxContainer", &Control::property_table());
        t.add<BoxContainer>("separation", PropertyType::number, "", "pixels between children",
                            getter(&BoxContainer::separation), setter(&BoxContainer::set_separation));
        t.add<BoxContainer>("fit", PropertyType::boolean, "false", "sizes the box to its children", nullptr,
                            setter(&BoxContainer::set_fit));
        return t;
    }();
    return table;
}

Grid::Grid(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::pass);
}

// Fills row by row: child i goes to column i % cols and row i / cols. Sizes are measured in a
// first pass, since a cell's position depends on the largest child in the columns and rows before
// it.
void Grid::arrange() {
    const std::vector<Control*> kids = visible_controls(*this);
    const auto cols = size_t(columns_);
    // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows. set_columns() keeps the
    // count at 1 or more, which rules out a division by zero.
    const size_t rows = (kids.size() + cols - 1) / cols;
    std::vector<double> widths(cols, 0.0), heights(rows, 0.0);
    for (size_t i = 0; i < kids.size(); ++i) {
        widths[i % cols] = std::max(widths[i % cols], kids[i]->size().x);
        heights[i / cols] = std::max(heights[i / cols], kids[i]->size().y);
    }
    std::vector<double> xs(cols, 0.0), ys(rows, 0.0);
    // Each column starts after the one before it plus the gap: widths 50 and 30 with a gap of 4
    // start at 0 and 54, and w below becomes 84.
    for (size_t c = 1; c < cols; ++c) xs[c] = xs[c - 1] + widths[c - 1] + h_sep_;
    for (size_t r = 1; r < rows; ++r) ys[r] = ys[r - 1] + heights[r - 1] + v_sep_;
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->set_position(Vec2(xs[i % cols], ys[i / cols]));
    const double w = cols ? xs[cols - 1] + widths[cols - 1] : 0;
    const double h = rows ? ys[rows - 1] + heights[rows - 1] : 0;
    // The width never drops below the current one, but the height follows the rows exactly and is
    // 0 for an empty grid.
    const Vec2 s(std::max(size().x, kids.empty() ? 0.0 : w), rows ? h : 0.0);
    if (!(s == size())) set_size(s);
}

const PropertyTable& Grid::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        PropertyTable t("Grid", &Control::property_table());
        t.add<Grid>("columns", PropertyType::integer, "1", "", getter(&Grid::columns),
                    setter(&Grid::set_columns));
        t.add<Grid>("separation", PropertyType::number, "", "both separations at once", nullptr,
                    [](Grid& g, const PropertyValue& v) {
                        const auto d = as_real(v);
                        // A value that is not a number is refused before either separation
                        // changes.
                        if (!d) return false;
                        g.set_h_separation(*d);
                        g.set_v_separation(*d);
                        return true;
                    });
        t.add<Grid>("h_separation", PropertyType::number, "", "pixels between columns", nullptr,
                    setter(&Grid::set_h_separation));
        t.add<Grid>("v_separation", PropertyType::number, "", "pixels between rows", nullptr,
                    setter(&Grid::set_v_separation));
        return t;
    }();
    return table;
}

ColorRect::ColorRect(std::string name) : Control(std::move(name)) {}

void ColorRect::draw(DrawContext& context) {
    // The modulate is the global one, so tints and fades set on ancestors reach the rectangle too.
    context.draw_rect(rect(), global_transform(), color_ * global_modulate());
}

const PropertyTable& ColorRect::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        PropertyTable t("ColorRect", &Control::property_table());
        t.add<ColorRect>(
            "color", PropertyType::color, "", "",
            [](const ColorRect& r) -> PropertyValue { return r.color_; }, setter(&ColorRect::set_color));
        return t;
    }();
    return table;
}

// Sets the theme colours directly, not through set_color(), so styled_ stays false and the panel
// picture can still be used.
Panel::Panel(std::string name)
    : Control(std::move(name)), color_(theme::PANEL), border_(theme::PANEL_BORDER) {}

void Panel::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    // The picture is looked up only while no style was set; without one, the plain drawing below
    // takes over.
    if (const Texture* art = styled_ ? nullptr : ui_picture(*this, "panel")) {
        draw_nine_slice(context, *art, rect(), t, m, {16, 16, 16, 16});
        return;
    }
    context.draw_rect(rect(), t, color_ * m);
    // Drawn after the fill so that the border lies on top of it. A width of zero or less leaves it
    // out.
    if (border_width_ > 0) context.draw_rect(rect(), t, border_ * m, false, border_width_);
}

const PropertyTable& Panel::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        PropertyTable t("Panel", &Control::property_table());
        t.add<Panel>(
            "color", PropertyType::color, "", "any of these set: drawn plainly; none: from the panel picture",
            [](const Panel& p) -> PropertyValue { return p.color_; }, setter(&Panel::set_color));
        t.add<Panel>("border_color", PropertyType::color, "", "", nullptr, setter(&Panel::set_border_color));
        // Goes through the same setter as code does, so a layout that sets nothing but the border
        // width also turns the picture off.
        t.add<Panel>("border_width", PropertyType::number, "", "pixels", nullptr,
                     setter(&Panel::set_border_width));
        return t;
    }();
    return table;
}

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {}

// Takes the first control child even when it is hidden, unlike visible_controls(). Further control
// children are not scrolled.
Control* ScrollContainer::content() const {
    for (const auto& c : children())
        if (c->is_control()) return static_cast<Control*>(c.get());
    return nullptr;
}

// The part of the content that does not fit: 500 high content in a 200 high container gives 300.
// It is never negative, so it can serve as an upper clamp bound, and x stays 0 unless horizontal
// scrolling is on.
Vec2 ScrollContainer::max_scroll() const {
    const Control* c = content();
    if (!c) return {};
    return Vec2(horizontal_ ? std::max(0.0, c->size().x - size().x) : 0.0,
                std::max(0.0, c->size().y - size().y));
}

void ScrollContainer::set_scroll(Vec2 s) {
    const Vec2 m = max_scroll();
    scroll_ = Vec2(std::clamp(s.x, 0.0, m.x), std::clamp(s.y, 0.0, m.y));
    // Scrolling down moves the content up, hence the minus signs.
    if (Control* c = content()) c->set_position(Vec2(-scroll_.x, -scroll_.y));
}

void ScrollContainer::arrange() {
    // The content may have grown or shrunk (a grid refilled): keep the offset valid.
    if (auto* inner = dynamic_cast<Container*>(content())) inner->arrange();
    set_scroll(scroll_);
}

Rect2 ScrollContainer::v_thumb() const {
    const Control* c = content();
    if (!c || c->size().y <= size().y) return {};
    // The thumb takes the same share of the bar as the view takes of the content: 200 × 200 / 500
    // = 80. The minimum of 24 keeps it large enough to grab in very long lists.
    const double h = std::max(24.0, size().y * size().y / c->size().y);
    // Maps the offset to the free part of the track: scrolled 150 of 300, an 80 high thumb sits at
    // 120 × 0.5 = 60. The floor of 1 prevents a division by zero.
    const double y = (size().y - h) * (scroll_.y / std::max(1.0, max_scroll().y));
    return Rect2(size().x - BAR, y, BAR, h);
}

Rect2 ScrollContainer::h_thumb() const {
    const Control* c = content();
    // An empty rect tells draw() that there is no bar to show.
    if (!horizontal_ || !c || c->size().x <= size().x) return {};
    const double w = std::max(24.0, size().x * size().x / c->size().x);
    const double x = (size().x - w) * (scroll_.x / std::max(1.0, max_scroll().x));
    return Rect2(x, size().y - BAR, w, BAR);
}

void ScrollContainer::gui_input(const InputEvent& event) {
    const Vec2 p = event.local_position;
    switch (event.type) {
        case InputType::mouse_wheel: {
            // With Shift held and sideways scrolling on, the vertical wheel turn is used for the
            // horizontal axis.
            const Vec2 turn =
                event.modifiers & MOD_SHIFT && horizontal_ ? Vec2(event.wheel.y, 0) : event.wheel;
            set_scroll(scroll_ - turn * wheel_step_);
            // A list with room to scroll that way keeps the wheel, even at its end; one whose content
            // fits lets it go on to a list around it.
            const Vec2 room = max_scroll();
            if ((turn.x != 0 && room.x > 0) || (turn.y != 0 && room.y > 0)) accept_event();
            return;
        }
        case InputType::mouse_button:
            if (event.button != MouseButton::left) return;
            if (!event.pressed) {
                // Any release of the left button ends the drag, wherever the pointer is.
                dragging_ = 0;
                return;
            }
            // The vertical bar is tested first, so when both directions scroll, the shared corner
            // belongs to it.
            if (max_scroll().y > 0 && p.x >= size().x - BAR) {
                const Rect2 th = v_thumb();
                // A press on the track away from the thumb jumps there first.
                if (!th.has_point(p)) {
                    // Centres the thumb on the press: at y 130 with an 80 high thumb in a 200 high
                    // container, (130 − 40) / 120 = 0.75, so a range of 300 scrolls to 225.
                    const double f =
                        std::clamp((p.y - th.size.y / 2) / std::max(1.0, size().y - th.size.y), 0.0, 1.0);
                    set_scroll(Vec2(scroll_.x, f * max_scroll().y));
                }
                // The drag starts after a jump as well, so the same press can go on moving the
                // thumb.
                dragging_ = 1;
                drag_from_ = p;
            } else if (max_scroll().x > 0 && p.y >= size().y - BAR) {
                dragging_ = 2;
                drag_from_ = p;
            }
            return;
        case InputType::mouse_motion:
            if (dragging_ == 1) {
                // Pointer travel is scaled from track to content: 12 pixels on a free track of 120
                // with a range of 300 scroll by 30.
                const double track = std::max(1.0, size().y - v_thumb().size.y);
                set_scroll(scroll_ + Vec2(0, (p.y - drag_from_.y) / track * max_scroll().y));
                // Each motion adds only its own step, so the starting point has to move along;
                // otherwise earlier travel would be counted again.
                drag_from_ = p;
            } else if (dragging_ == 2) {
                const double track = std::max(1.0, size().x - h_thumb().size.x);
                set_scroll(scroll_ + Vec2((p.x - drag_from_.x) / track * max_scroll().x, 0));
                drag_from_ = p;
            }
            return;
        default:
            return;
    }
}

void ScrollContainer::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    const Rect2 v = v_thumb();
    if (v.size.y > 0) {
        context.draw_rect(Rect2(size().x - BAR, 0, BAR, size().y), t, theme::TRACK * m);
        // The thumb is inset by 2 on both sides of the track, which leaves 6 of the 10 units, and
        // it is lit while being dragged.
        context.draw_rect(Rect2(v.position.x + 2, v.position.y, BAR - 4, v.size.y), t,
                          (dragging_ == 1 ? theme::ACCENT_LIGHT : theme::SCROLL_BAR) * m);
    }
    const Rect2 h = h_thumb();
    if (h.size.x > 0)
        context.draw_rect(Rect2(h.position.x, h.position.y + 2, h.size.x, BAR - 4), t, theme::SCROLL_BAR * m);
}

const PropertyTable& ScrollContainer::property_table() {
    static const PropertyTable table = [] {
        using namespace prop;
        using V = const PropertyValue&;
        PropertyTable t("ScrollContainer", &Control::property_table());
        // Each scroll property changes one axis and passes the other through. set_scroll() clamps
        // the result, so a tween that runs past the end stops there.
        t.add<ScrollContainer>(
            "scroll_y", PropertyType::number, "0", "pixels scrolled down",
            [](const ScrollContainer& s) -> PropertyValue { return s.scroll_.y; },
            [](ScrollContainer& s, V v) {
                const auto d = as_real(v);
                return d ? (s.set_scroll(Vec2(s.scroll_.x, *d)), true) : false;
            });
        t.add<ScrollContainer>(
            "scroll_x", PropertyType::number, "0", "pixels scrolled right",
            [](const ScrollContainer& s) -> PropertyValue { return s.scroll_.x; },
            [](ScrollContainer& s, V v) {
                const auto d = as_real(v);
                return d ? (s.set_scroll(Vec2(*d, s.scroll_.y)), true) : false;
            });
        t.add<ScrollContainer>("wheel_step", PropertyType::number, "", "pixels a wheel notch scrolls",
                               nullptr, setter(&ScrollContainer::set_wheel_step));
        t.add<ScrollContainer>("horizontal", PropertyType::boolean, "false", "scrolls sideways too", nullptr,
                               setter(&ScrollContainer::set_horizontal));
        // Has no setter, and its constant answer matches clips_contents().
        t.add<ScrollContainer>(
            "clip_contents", PropertyType::boolean, "", "always true (read only)",
            [](const ScrollContainer&) -> PropertyValue { return true; }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng::ui
