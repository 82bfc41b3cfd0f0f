/*
 * Provides a button that drops down a list of entries and shows the chosen one as its own text.
 * The button owns two hidden children: the popup that draws the rows, and a catcher over the whole
 * canvas that closes the list on a press elsewhere. Opening and closing both go through set_open,
 * which keeps the flag and the visibility of both children in step. A click on a row closes the
 * list and calls choose, which selects the entry and raises item_selected; select alone is silent.
 * Entry texts and their views sit in two parallel lists.
 */
#include "engine/ui/option_button.h"

#include <cmath>

#include "engine/core/layout.h"
#include "engine/data/value.h"
#include "engine/ui/property_util.h"
#include "engine/ui/render_support.h"
#include "engine/ui/skin.h"

namespace eng::ui {

namespace {

// The catcher sits one step below this, so the list stays above it and gets its own clicks.
constexpr int POPUP_Z = 4000;
constexpr double CANVAS_W = 1280, CANVAS_H = 720;

// Takes clicks anywhere outside the open list and closes it.
class OutsideCatcher : public Control {
public:
    explicit OutsideCatcher(OptionButton& owner) : Control("_OptionCatcher"), owner_(owner) {}
    void gui_input(const InputEvent& event) override {
        // Any mouse button closes the list, and on the press already, whereas a row is chosen on
        // release.
        if (event.type == InputType::mouse_button && event.pressed) owner_.set_open(false);
    }
    bool is_top_level() const override { return true; }  // catches clicks on the whole canvas

private:
    // The owner holds this node as a child, so the reference stays valid for the node's life.
    OptionButton& owner_;
};

}  // namespace

OptionPopup::OptionPopup(OptionButton& owner) : Control("_OptionPopup"), owner_(owner) {}

// Rows are equally high, so the row is a division: with rows of 30, a y of 65 gives 2. A point
// outside the list, or past the last entry, gives -1.
int OptionPopup::item_at(Vec2 local) const {
    if (!rect().has_point(local)) return -1;
    const int i = int(std::floor(local.y / owner_.item_height()));
    return i >= 0 && i < owner_.get_item_count() ? i : -1;
}

bool OptionPopup::has_point(Vec2 local) const {
    return rect().has_point(local);
}

void OptionPopup::gui_input(const InputEvent& event) {
    if (event.type == InputType::mouse_motion) hovered_item = item_at(event.local_position);
    if (event.type == InputType::mouse_button && event.button == MouseButton::left && !event.pressed) {
        const int i = item_at(event.local_position);
        if (i >= 0) {
            // The list closes before the signal goes out, so a listener finds it closed and may
            // open it again or change the entries. The index was taken beforehand, because closing
            // resets hovered_item.
            owner_.set_open(false);
            owner_.choose(i);
        }
    }
}

void OptionPopup::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    const Texture* back = ui_picture(*this, "option_popup");
    const Texture* hover = ui_picture(*this, "option_item_hover");
    // Without a picture, the factor 1 / PANEL.a cancels the panel colour's own alpha (0.8 * 1.25 =
    // 1), so the controls underneath do not show through the list.
    if (back)
        draw_nine_slice(context, *back, rect(), t, m, {10, 10, 10, 10});
    else
        context.draw_rect(rect(), t, theme::PANEL * Color(1, 1, 1, 1.0 / theme::PANEL.a) * m);
    const double h = owner_.item_height();
    for (int i = 0; i < owner_.get_item_count(); ++i) {
        const Rect2 row(0, i * h, size().x, h);
        if (i == hovered_item) {
            if (hover)
                draw_nine_slice(context, *hover, Rect2(2, i * h, size().x - 4, h), t, m, {8, 8, 8, 8});
            else
                context.draw_rect(row, t, theme::BUTTON_HOVER * m);
        }
        // Drawn after the hover fill, so the mark of the selected row stays visible under the
        // mouse.
        if (i == owner_.selected()) context.draw_rect(Rect2(0, i * h, 3, h), t, theme::ACCENT * m);
        // Relies on item_views_ having an entry for each item, which add_item and clear maintain.
        TextView& v = *owner_.item_views_[size_t(i)];
        const Vec2 content = v.measure(size().x - 2 * theme::PADDING, raster_scale(context, t));
        v.draw(context, t, Vec2(theme::PADDING * 2, i * h + std::floor((h - content.y) / 2)), size().x,
               theme::TEXT, m);
    }
    // The border comes last so that the row fills cannot cover its edges.
    if (!back) context.draw_rect(rect(), t, theme::BORDER * m, false, 1.0);
}

// Both children use an absolute z index, so the list rises above controls drawn later than the
// button, whatever the button's own z is. add_child takes ownership; catcher_ and popup_ are plain
// pointers to the children for later use.
OptionButton::OptionButton(std::string name) : Button(std::move(name)) {
    view_.set_center(false);
    auto catcher = std::make_unique<OutsideCatcher>(*this);
    catcher->set_z_as_relative(false);
    catcher->set_z_index(POPUP_Z - 1);
    catcher->hide();
    catcher_ = add_child(std::move(catcher));
    auto popup = std::make_unique<OptionPopup>(*this);
    popup->set_z_as_relative(false);
    popup->set_z_index(POPUP_Z);
    popup->hide();
    popup_ = add_child(std::move(popup));
}

// Both lists must grow together, since a row's text and view are found by the same index. Adding
// an entry does not select it: selected_ stays at -1 until something is chosen.
void OptionButton::add_item(const std::string& text) {
    items_.push_back(text);
    auto v = std::make_unique<TextView>(this);
    v->set_text(text, false);
    item_views_.push_back(std::move(v));
}

void OptionButton::clear() {
    items_.clear();
    item_views_.clear();
    selected_ = -1;
    set_text("");
    set_open(false);
}

std::string OptionButton::get_item_text(int index) const {
    return index >= 0 && index < get_item_count() ? items_[size_t(index)] : std::string();
}

// An index of -1 is valid and empties the button's text, because get_item_text answers an empty
// string for it. Other indexes out of range leave the current selection in place.
void OptionButton::select(int index) {
    if (index < -1 || index >= get_item_count()) return;
    selected_ = index;
    set_text(get_item_text(index));
}

// The signal is raised even when the entry was already selected.
void OptionButton::choose(int index) {
    if (disabled() || index < 0 || index >= get_item_count()) return;
    select(index);
    item_selected.emit(index);
}

void OptionButton::place_popup() {
    const double h = item_height() * std::max(1, get_item_count());
    // Below the button, or above it when the list would leave the canvas.
    const double below = global_position().y + size().y;
    // The popup's position is relative to the button. For a button at y 600, 40 high, with a list
    // of 120: 640 + 120 is past 720 and 600 - 120 is not negative, so the list goes to -120, above
    // the button. If it fits on neither side, it stays below.
    const double y = below + h > CANVAS_H && global_position().y - h >= 0 ? -h : size().y;
    popup_->set_position(Vec2(0, y));
    popup_->set_size(Vec2(size().x, h));
    // The catcher is a child too, so it needs a global position to start at the canvas corner
    // instead of the button's.
    catcher_->set_global_position(Vec2(0, 0));
    catcher_->set_size(Vec2(CANVAS_W, CANVAS_H));
}

void OptionButton::set_open(bool open) {
    // A disabled or empty button turns a request to open into a close, so the steps below still
    // leave everything hidden and consistent.
    if (open && (disabled() || items_.empty())) open = false;
    open_ = open;
    // Placed before it is shown, as the button may have moved or gained entries since the last
    // time.
    if (open) place_popup();
    popup_->hovered_item = -1;
    popup_->set_visible(open);
    catcher_->set_visible(open);
}

void OptionButton::gui_input(const InputEvent& event) {
    if (disabled()) return;
    // The press state is tested before Button::gui_input gets the release and can change it. A
    // release outside the button goes to the base class alone and leaves the list as it is.
    if (event.type == InputType::mouse_button && event.button == MouseButton::left && !event.pressed &&
        is_pressing() && has_point(event.local_position)) {
        Button::gui_input(event);
        set_open(!open_);
        return;
    }
    Button::gui_input(event);
}

void OptionButton::activate() {
    if (disabled() || items_.empty()) return;
    set_open(false);
    // Steps to the next entry and wraps around, without showing the list: of three entries, 0
    // leads to 1, 2 leads to 0, and no selection leads to 0. Going through choose means the signal
    // is raised.
    choose(selected_ + 1 < int(items_.size()) ? selected_ + 1 : 0);
}

void OptionButton::draw(DrawContext& context) {
    const Transform2D t = global_transform();
    const Color m = global_modulate();
    // The art carries its own arrow at the right; the plain look draws one.
    const bool art = draw_frame(context, "option_button", {10, 10, 34, 10});
    if (open_ && !has_focus()) context.draw_rect(rect(), t, theme::FOCUS * m, false, 1.0);
    // With art, the bottom 3 units are left out when centring: a height of 40 and text of 20 give
    // 8 instead of 10.
    const double shadow = art ? 3.0 : 0.0;
    const Vec2 content = view_.measure(size().x, raster_scale(context, t));
    view_.draw(context, t, Vec2(theme::PADDING * 2, std::floor((size().y - shadow - content.y) / 2)),
               size().x, disabled() ? theme::TEXT_DISABLED : theme::TEXT, m);
    if (art) return;
    // The arrow: a small downward triangle at the right.
    const double s = std::min(10.0, size().y / 3);
    const double cx = size().x - theme::PADDING * 2 - s / 2, cy = size().y / 2;
    const Color arrow = (disabled() ? theme::TEXT_DISABLED : theme::TEXT) * m;
    const Vertex verts[3] = {{Vec2(cx - s / 2, cy - s / 4), arrow, {}},
                             {Vec2(cx + s / 2, cy - s / 4), arrow, {}},
                             {Vec2(cx, cy + s / 3), arrow, {}}};
    const int idx[3] = {0, 1, 2};
    // The vertices already carry the modulated colour, so the tint here is plain white; passing m
    // again would apply it twice.
    context.draw_geometry(nullptr, verts, idx, t, Color(1, 1, 1, 1));
}

const PropertyTable& OptionButton::property_table() {
    static const PropertyTable table = [] {
        using V = const PropertyValue&;
        PropertyTable t("OptionButton", &Button::property_table());
        PropertyInfo& items = t.add<OptionButton>(
            "items", PropertyType::texts, "", "the entries; reads as their count",
            [](const OptionButton& o) -> PropertyValue { return double(o.items_.size()); }, nullptr);
        // Every entry is checked before the old list is cleared, so a bad list changes nothing.
        // Clearing also drops the selection, so selected has to be set after items.
        items.read_layout = [](Node& n, const Value& v, LayoutContext&) {
            const ValueList* list = v.list();
            if (!list) return false;
            for (const auto& e : *list)
                if (!e.is_text()) return false;
            auto& o = static_cast<OptionButton&>(n);
            o.clear();
            for (const auto& e : *list) o.add_item(e.as_text());
            return true;
        };
        t.add<OptionButton>(
            "selected", PropertyType::integer, "-1",
            "the entry shown (-1: none); setting it raises no signal",
            [](const OptionButton& o) -> PropertyValue { return double(o.selected_); },
            [](OptionButton& o, V v) {
                const auto d = prop::as_real(v);
                // d tests whether a number was given, not its value, so index 0 is accepted.
                return d && (o.select(int(std::lround(*d))), true);
            });
        // Disabling closes an open list.
        t.add<OptionButton>(
            "disabled", PropertyType::boolean, "false",
            "a disabled button takes no clicks and closes its list",
            [](const OptionButton& o) -> PropertyValue { return o.disabled(); },
            [](OptionButton& o, V v) {
                const auto b = prop::as_bool(v);
                if (!b) return false;
                o.set_disabled(*b);
                // Closing works on a disabled button, since set_open refuses only to open.
                if (o.disabled()) o.set_open(false);
                return true;
            });
        t.add<OptionButton>(
            "open", PropertyType::boolean, "", "the list is showing (read only)",
            [](const OptionButton& o) -> PropertyValue { return o.open_; }, nullptr);
        return t;
    }();
    return table;
}

}  // namespace eng::ui
