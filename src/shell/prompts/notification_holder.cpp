#include "shell/prompts/notification_holder.h"

#include <algorithm>
#include <cmath>

#include "engine/app/viewport.h"
#include "engine/core/control.h"
#include "engine/core/scene_tree.h"

namespace orvane {

namespace {

// How fast a panel glides to a new slot when the column closes up (per second, exponential).
constexpr double GLIDE_RATE = 20.0;
// How much of the first line of a tucked panel's title, text or close button its strip must show for it
// to stay shown, and how tall that line is.
constexpr double SHOWN_SHARE = 0.75;
constexpr double FIRST_LINE = 18.0;
// Panels already given a slot; a panel without it is new and is put in its slot at once.
constexpr std::string_view PLACED = "notif_placed";

bool on_canvas(const eng::Rect2& r) {
    constexpr double slack = 0.5;
    return r.position.x >= -slack && r.position.y >= -slack && r.end().x <= eng::CANVAS_WIDTH + slack &&
           r.end().y <= eng::CANVAS_HEIGHT + slack;
}

// The last shown place of each kind in drawing order; hidden subtrees are not entered.
void find_places(const eng::Node* node, const eng::Control*& screen, const eng::Control*& panel) {
    if (!node->visible()) return;
    if (auto* c = dynamic_cast<const eng::Control*>(node)) {
        const bool is_panel = node->is_in_group(NotificationHolder::PANEL_PLACE);
        if ((is_panel || node->is_in_group(NotificationHolder::SCREEN_PLACE)) && on_canvas(c->global_rect()))
            (is_panel ? panel : screen) = c;
    }
    for (const auto& child : node->children()) find_places(child.get(), screen, panel);
}

}  // namespace

void NotificationHolder::on_ready() {
    if (auto* self = dynamic_cast<eng::Control*>(root())) home_ = eng::Rect2(self->position(), self->size());
    last_place_ = home_;
}

void NotificationHolder::on_process(double dt) {
    // Nothing to do, and no walk of the tree, while no notification is on screen.
    if (root()->child_count() > 0) arrange(dt);
}

eng::Rect2 NotificationHolder::place() const {
    const eng::Control* screen = nullptr;
    const eng::Control* panel = nullptr;
    if (eng::SceneTree* t = tree()) find_places(t->root(), screen, panel);
    if (panel) return panel->global_rect();
    if (screen) return screen->global_rect();
    return home_;
}

std::vector<double> NotificationHolder::column(const std::vector<double>& heights, double room) {
    std::vector<double> tops(heights.size(), 0.0);
    if (heights.empty()) return tops;
    double full = 0.0;
    for (double h : heights) full += h + SEPARATION;
    full -= SEPARATION;
    // Tucked: the older panels share what the newest leaves, each showing the same strip.
    double strip = heights.size() > 1 ? (room - heights.back()) / double(heights.size() - 1) : 0.0;
    strip = std::max(strip, 0.0);
    for (size_t i = 1; i < heights.size(); ++i) {
        const double step = heights[i - 1] + SEPARATION;
        tops[i] = tops[i - 1] + (full <= room ? step : std::min(step, strip));
    }
    return tops;
}

void NotificationHolder::arrange(double dt, bool snap) {
    auto* self = dynamic_cast<eng::Control*>(root());
    if (!self) return;
    const eng::Rect2 now = place();
    const bool moved = !(now == last_place_);
    last_place_ = now;
    // The holder sits above every screen at the canvas origin, so its position is the place's corner.
    self->set_position(now.position);
    self->set_size(now.size);

    std::vector<eng::Control*> panels;
    std::vector<double> heights;
    for (const auto& child : root()->children())
        if (auto* c = dynamic_cast<eng::Control*>(child.get()); c && !c->is_queued_for_deletion()) {
            panels.push_back(c);
            heights.push_back(c->size().y);
        }
    const std::vector<double> tops = column(heights, now.size.y);
    const double blend = 1.0 - std::exp(-GLIDE_RATE * std::max(dt, 0.0));
    for (size_t i = 0; i < panels.size(); ++i) {
        eng::Control* p = panels[i];
        const eng::Vec2 target{0.0, tops[i]};
        eng::Vec2 at = p->position();
        if (snap || moved || !p->is_in_group(PLACED)) {
            at = target;
            p->add_to_group(PLACED);
        } else {
            at.y += (target.y - at.y) * blend;
            at.x = target.x;
            if (std::abs(target.y - at.y) < 0.5) at = target;
        }
        p->set_position(at);
        // A tucked panel keeps its title, its text and its close button only while its strip shows
        // most of their first line; a sliver reads as clutter.
        const double strip = i + 1 < panels.size() ? tops[i + 1] - tops[i] : p->size().y;
        for (const char* part : {"Panel/Title", "Panel/Text", "Panel/Close"})
            if (auto* c = dynamic_cast<eng::Control*>(p->find(part)))
                c->set_visible(strip >= c->position().y + std::min(c->size().y, FIRST_LINE) * SHOWN_SHARE);
    }
}

}  // namespace orvane
