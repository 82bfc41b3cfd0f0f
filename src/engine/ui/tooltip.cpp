/*
 * Shows one tooltip box at a time for the control under the pointer. Each Tooltip node listens to
 * its parent's enter and exit signals and reports them to the service found under the tree's root.
 * The service notes the current tooltip, follows the pointer through input events and adds up
 * resting time in process(). Once the rest is long enough it asks the tooltip for its content,
 * lays out the text, places the box and raises showing_, without which draw() does nothing. A
 * press, an exit or a control that is gone or hidden lowers it again.
 */
#include "engine/ui/tooltip.h"

#include <algorithm>
#include <cmath>

#include "engine/app/input_service.h"
#include "engine/ui/render_support.h"
#include "engine/ui/skin.h"
#include "engine/ui/theme.h"

namespace eng::ui {

namespace {

constexpr double PAD = 8.0;
// Limits the text, not the box: padding comes on top, and so does the mark's room beside a title.
constexpr double MAX_WIDTH = 320.0;
constexpr double MARK_SIZE = 18.0;
constexpr double MARK_GAP = 6.0;
constexpr double LINE_GAP = 3.0;
constexpr int TITLE_SIZE = 15;
constexpr int BODY_SIZE = 13;
constexpr Color BODY_COLOR{0.73, 0.77, 0.80, 1.0};
constexpr Color BACK{0.07, 0.085, 0.10, 0.96};

}  // namespace

Tooltip& Tooltip::set(Control& control, TooltipContent content) {
    return set(control, TooltipBuilder([content = std::move(content)] { return content; }));
}

// An existing tooltip node is reused, so its signal connections stay and only the builder changes.
// A new node may enter the tree before its builder is set, which does no harm because content()
// copes with an empty builder.
Tooltip& Tooltip::set(Control& control, TooltipBuilder builder) {
    Tooltip* tip = of(control);
    if (!tip) tip = control.add_child(std::make_unique<Tooltip>());
    tip->builder_ = std::move(builder);
    return *tip;
}

Tooltip* Tooltip::of(const Control& control) {
    return dynamic_cast<Tooltip*>(control.child_named(NAME));
}

TooltipContent Tooltip::content() const {
    return builder_ ? builder_() : TooltipContent{};
}

Control* Tooltip::owner() const {
    return dynamic_cast<Control*>(parent());
}

void Tooltip::enter_tree() {
    Control* control = owner();
    // A node can enter the tree more than once; the flag keeps the handlers from being connected
    // twice.
    if (connected_ || !control) return;
    connected_ = true;
    // Bound to this node: a tooltip taken off its control stops listening.
    control->mouse_entered.connect(this, [this] {
        // The service is looked up at each signal rather than stored, so a tooltip works even if
        // the service joins the tree after it.
        if (Tooltips* service = Tooltips::of(*this)) service->hover_began(*this);
    });
    control->mouse_exited.connect(this, [this] {
        if (Tooltips* service = Tooltips::of(*this)) service->hover_ended(*this);
    });
    // Already under the pointer (a tile built where the pointer rests).
    if (control->is_hovered())
        if (Tooltips* service = Tooltips::of(*this)) service->hover_began(*this);
}

Tooltips::Tooltips() : Node2D(NAME) {
    set_process_mode(ProcessMode::always);
    set_z_index(4096);
}

Tooltips::~Tooltips() = default;

Tooltips* Tooltips::of(const Node& node) {
    Node* root = node.top();
    if (!root) return nullptr;
    return dynamic_cast<Tooltips*>(root->child_named(NAME));
}

Rect2 Tooltips::place(Vec2 pointer, Vec2 size, const Rect2& bounds) {
    const Vec2 lo = bounds.position, hi = bounds.end();
    const auto clamp_axis = [](double v, double low, double high) {
        // When the box is larger than the bounds the upper limit falls below the lower one, which
        // std::clamp does not allow; the box then starts at the low edge.
        return high < low ? low : std::clamp(v, low, high);
    };
    // In bounds of 1280 by 720, a 200 by 60 box for a pointer at (1200, 700) gets x = 1080. Below
    // would end at 792, past the edge, so it goes above, at y = 640.
    const double x = clamp_axis(pointer.x, lo.x, hi.x - size.x);
    // Below the pointer's picture, else above its hot spot.
    if (const double below = pointer.y + POINTER_SIZE.y; below + size.y <= hi.y)
        return Rect2({x, below}, size);
    if (const double above = pointer.y - size.y; above >= lo.y) return Rect2({x, above}, size);
    // Too tall for either: beside the pointer's picture, right of it or else left.
    const double y = clamp_axis(pointer.y, lo.y, hi.y - size.y);
    if (const double right = pointer.x + POINTER_SIZE.x; right + size.x <= hi.x)
        return Rect2({right, y}, size);
    return Rect2({std::max(lo.x, pointer.x - size.x), y}, size);
}

Control* Tooltips::source() const {
    // The tooltip may have been freed with its control, so the lifetime is checked before the
    // pointer is followed.
    if (!current_ || current_alive_.expired()) return nullptr;
    return current_->owner();
}

void Tooltips::enter_tree() {
    // Connects once; if no input service is found, the flag stays down and the next entry into the
    // tree tries again.
    if (listening_) return;
    if (InputService* input = InputService::of(*this)) {
        listening_ = true;
        input->input_event.connect(this, [this](const InputEvent& e) { on_input(e); });
    }
}

void Tooltips::on_input(const InputEvent& event) {
    if (!event.is_mouse()) return;
    pointer_ = event.position;
    if (event.type == InputType::mouse_button && event.pressed) {
        hide();
        return;
    }
    if (event.type == InputType::mouse_motion && !showing_) {
        const Vec2 d = pointer_ - rest_point_;
        // Distance is taken from where the rest began, not from the last event, so a slow drift
        // adds up and restarts the wait once it passes the slack.
        if (std::hypot(d.x, d.y) > REST_SLACK) {
            rest_point_ = pointer_;
            rested_ = 0;
        }
    }
}

void Tooltips::hover_began(Tooltip& tooltip) {
    // A repeated report for the same live tooltip must not restart its wait. The lifetime check
    // matters because a new tooltip can be given the address of a freed one.
    if (current_ == &tooltip && !current_alive_.expired()) return;
    showing_ = false;
    current_ = &tooltip;
    current_alive_ = tooltip.lifetime();
    rested_ = 0;
    rest_point_ = pointer_;
}

void Tooltips::hover_ended(Tooltip& tooltip) {
    // An exit that arrives after another control's enter must not cancel the newer hover.
    if (current_ != &tooltip) return;
    current_ = nullptr;
    current_alive_.reset();
    showing_ = false;
}

void Tooltips::hide() {
    // The current tooltip is kept, so a pointer that stays on the control brings the box back
    // after a full new wait.
    showing_ = false;
    rested_ = 0;
    rest_point_ = pointer_;
}

void Tooltips::process(double dt) {
    Control* control = source();
    if (!control || !control->is_hovered() || !control->is_visible_in_tree()) {
        // Freed, hidden or left without an exit (a screen changed under the pointer).
        current_ = nullptr;
        current_alive_.reset();
        showing_ = false;
        return;
    }
    if (showing_) return;
    rested_ += dt;
    // The small tolerance absorbs rounding in the summed frame times, which could otherwise delay
    // the box by a frame.
    if (rested_ + 1e-9 >= REST_SECONDS) show();
}

// Needs shown_ and both text views filled first. A title of 100 by 18 with a mark and a body of
// 200 by 32 gives a width of max(124, 200) + 16 = 216 and a height of 18 + 3 + 32 + 16 = 69.
Vec2 Tooltips::measure() {
    const double scale = 1.0;
    Vec2 title = title_view_.measure(MAX_WIDTH, scale);
    Vec2 body = shown_.text.empty() ? Vec2{} : body_view_.measure(MAX_WIDTH, scale);
    const double mark = shown_.mark.empty() ? 0.0 : MARK_SIZE + MARK_GAP;
    const double w = std::max(title.x + mark, body.x);
    const double h = std::max(title.y, shown_.mark.empty() ? 0.0 : MARK_SIZE) +
                     (shown_.text.empty() ? 0.0 : LINE_GAP + body.y);
    return {std::ceil(w + 2 * PAD), std::ceil(h + 2 * PAD)};
}

void Tooltips::show() {
    // Asked once per showing and kept, so the box and its text stay the same until it goes down.
    // Relies on process() having just checked that current_ is alive.
    shown_ = current_->content();
    if (shown_.title.empty() && shown_.text.empty()) return;  // nothing to say: stay down
    title_view_.set_font_size(TITLE_SIZE);
    title_view_.set_base_style(true, false);
    title_view_.set_wrap(true);
    title_view_.set_text(shown_.title, false);
    body_view_.set_font_size(BODY_SIZE);
    body_view_.set_wrap(true);
    body_view_.set_text(shown_.text, false);
    // Must follow the text setup, since measure() reads the views. The place is fixed here and
    // does not follow later pointer movement.
    box_ = place(pointer_, measure(), bounds_);
    showing_ = true;
}

void Tooltips::draw(DrawContext& context) {
    if (!showing_) return;
    const Transform2D t;  // the box is in canvas units
    const Color m = global_modulate();
    if (const Texture* art = ui_picture(*this, "tooltip_panel"))
        draw_nine_slice(context, *art, box_, t, m, {10, 10, 10, 10});
    else {
        context.draw_rect(box_, t, BACK * m);
        context.draw_rect(box_, t, theme::PANEL_BORDER * m, false, 1.0);
    }
    Vec2 at = box_.position + Vec2{PAD, PAD};
    // The spacing from here on has to match measure(), or the text would no longer fit the box.
    double line = title_view_.measure(MAX_WIDTH, 1.0).y;
    if (!shown_.mark.empty()) {
        if (const Texture* mark = ui_picture(*this, shown_.mark))
            context.draw_texture(
                *mark, Rect2(),
                Rect2(at + Vec2{0, std::max(0.0, (line - MARK_SIZE) / 2)}, {MARK_SIZE, MARK_SIZE}), t, m);
        // The first row is as tall as the taller of title and mark, and the shorter one is centred
        // in it: a title 40 high puts the 18 high mark 11 down.
        line = std::max(line, MARK_SIZE);
    }
    // Depends on the mark's name, not on its picture being found, just as measure() reserves the
    // room.
    const double mark_w = shown_.mark.empty() ? 0.0 : MARK_SIZE + MARK_GAP;
    title_view_.draw(context, t,
                     at + Vec2{mark_w, std::max(0.0, (line - title_view_.measure(MAX_WIDTH, 1.0).y) / 2)},
                     MAX_WIDTH, theme::TEXT, m);
    if (!shown_.text.empty())
        body_view_.draw(context, t, at + Vec2{0, line + LINE_GAP}, MAX_WIDTH, BODY_COLOR, m);
}

}  // namespace eng::ui
