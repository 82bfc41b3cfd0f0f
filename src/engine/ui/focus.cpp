#include "engine/ui/focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/viewport.h"
#include "engine/core/control.h"
#include "engine/core/draw_context.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/theme.h"

namespace eng::ui {

namespace {

// Brass outside, the facility green inside: it reads on the slate panels and on the pictures.
constexpr Color RING_OUTER{0.85, 0.68, 0.32, 1.0};
constexpr double RING_GAP = 3.0;

Rect2 intersect(const Rect2& a, const Rect2& b) {
    const double x0 = std::max(a.position.x, b.position.x), y0 = std::max(a.position.y, b.position.y);
    const double x1 = std::min(a.end().x, b.end().x), y1 = std::min(a.end().y, b.end().y);
    return Rect2(x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
}

Rect2 bounds_on_canvas(const Rect2& local, const Transform2D& t) {
    const Vec2 corners[4] = {t.xform(local.position), t.xform(Vec2(local.end().x, local.position.y)),
                             t.xform(local.end()), t.xform(Vec2(local.position.x, local.end().y))};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& p : corners) {
        lo = Vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    return Rect2(lo, hi - lo);
}

// A point of the control that takes a click and can be seen, nearest its centre on a coarse grid
// (masked buttons are often empty in the middle, and a door slid half out of the window is pressed
// on its visible half); nothing when none does.
std::optional<Vec2> click_point(const Control& c) {
    const Vec2 size = c.size();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    const Rect2 seen = visible_area(c);
    auto takes = [&](Vec2 p) { return c.has_point(p) && seen.has_point(c.to_global(p)); };
    const Vec2 centre = size * 0.5;
    if (takes(centre)) return centre;
    std::optional<Vec2> best;
    double best_d = 0;
    constexpr int STEPS = 12;
    for (int y = 0; y < STEPS; ++y)
        for (int x = 0; x < STEPS; ++x) {
            const Vec2 p{(x + 0.5) * size.x / STEPS, (y + 0.5) * size.y / STEPS};
            const double d = (p - centre).length();
            if ((!best || d < best_d) && takes(p)) best = p, best_d = d;
        }
    return best;
}

// The scrolled list a control sits in (its nearest scroll container), or nullptr.
ScrollContainer* scrolled_list(const Control& c) {
    for (Node* n = c.parent(); n; n = n->parent())
        if (auto* list = dynamic_cast<ScrollContainer*>(n)) return list;
    return nullptr;
}

// The control's rectangle in the units of its list.
Rect2 rect_in(const Control& c, const ScrollContainer& list) {
    const Vec2 a = list.to_local(c.to_global({0, 0}));
    const Vec2 b = list.to_local(c.to_global(c.size()));
    return Rect2(Vec2{std::min(a.x, b.x), std::min(a.y, b.y)},
                 Vec2{std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

// An entry of a scrolled list that is out of view now: the keyboard still reaches it, and the list
// scrolls to it, as long as nothing covers the list itself.
bool reachable_by_scrolling(Node* root, const Control& c) {
    ScrollContainer* list = scrolled_list(c);
    const Control* content = list ? list->content() : nullptr;
    if (!content || !content->is_visible_in_tree()) return false;
    const Rect2 r = rect_in(c, *list);
    const Vec2 top_left = list->to_local(content->to_global({0, 0}));
    const Rect2 scrolled(top_left, content->size());
    if (r.size.x <= 0 || r.size.y <= 0 || r.position.x < scrolled.position.x - 0.5 ||
        r.position.y < scrolled.position.y - 0.5 || r.end().x > scrolled.end().x + 0.5 ||
        r.end().y > scrolled.end().y + 0.5)
        return false;
    const std::vector<Control*> hits = controls_at(root, list->to_global(list->size() * 0.5));
    return !hits.empty() && (hits.front() == list || list->is_ancestor_of(hits.front()));
}

bool reachable(Node* root, const Control& c) {
    // A control faded out of sight is not a place for the focus, even where it still takes clicks.
    if (!c.focusable() || !c.takes_mouse() || c.global_modulate().a < 0.05) return false;
    if (const auto local = click_point(c)) {
        const Vec2 at = c.to_global(*local);
        for (Control* hit : controls_at(root, at))
            if (hit == &c) return true;
    }
    return reachable_by_scrolling(root, c);
}

// Scrolls the control's list so that the control, with room for its ring, shows whole.
void reveal(Control& c) {
    ScrollContainer* list = scrolled_list(c);
    if (!list) return;
    const Rect2 r = rect_in(c, *list);
    const double margin = RING_GAP + 2.0;
    Vec2 s = list->scroll();
    auto fit = [margin](double& offset, double lo, double hi, double span) {
        if (hi - lo + 2 * margin > span || lo < margin)
            offset += lo - margin;
        else if (hi > span - margin)
            offset += hi - span + margin;
    };
    fit(s.y, r.position.y, r.end().y, list->size().y);
    fit(s.x, r.position.x, r.end().x, list->size().x);
    list->set_scroll(s);
}

void collect(Node* node, Node* root, std::vector<Control*>& out) {
    if (!node->visible()) return;
    if (auto* c = dynamic_cast<Control*>(node); c && reachable(root, *c)) out.push_back(c);
    for (const auto& child : node->children()) collect(child.get(), root, out);
}

Vec2 centre_of(const Control& c) {
    return c.to_global(c.size() * 0.5);
}

}  // namespace

Rect2 visible_area(const Control& control) {
    Rect2 area(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
    // An open drop-down list stands outside its ancestors' clipping.
    for (const Node* n = &control;
         !(n->is_control() && static_cast<const Control*>(n)->is_top_level()) && (n = n->parent());) {
        if (!n->is_control()) continue;
        const auto* clipper = static_cast<const Control*>(n);
        if (clipper->clips_contents())
            area = intersect(area, bounds_on_canvas(clipper->rect(), clipper->global_transform()));
    }
    return area;
}

std::optional<Vec2> focus_point(const Control& control) {
    const auto local = click_point(control);
    if (!local) return std::nullopt;
    return control.to_global(*local);
}

std::vector<Control*> focus_chain(Node* root) {
    std::vector<Control*> out;
    if (root) collect(root, root, out);
    return out;
}

bool can_take_focus(Node* root, const Control& control) {
    return root && control.is_visible_in_tree() && reachable(root, control);
}

Control* move_focus(SceneTree& tree, int step) {
    const std::vector<Control*> chain = focus_chain(tree.root());
    if (chain.empty()) {
        tree.set_focus(nullptr);
        return nullptr;
    }
    Control* now = tree.focus_owner();
    auto it = std::find(chain.begin(), chain.end(), now);
    size_t next = 0;
    if (it == chain.end())
        next = step >= 0 ? 0 : chain.size() - 1;
    else
        next =
            (size_t(it - chain.begin()) + chain.size() + (step >= 0 ? 1 : chain.size() - 1)) % chain.size();
    tree.set_focus(chain[next]);
    reveal(*chain[next]);
    return chain[next];
}

bool in_list_or_grid(const Control& control) {
    const Node* n = control.parent();
    for (int depth = 0; n && depth < 3; ++depth, n = n->parent())
        if (dynamic_cast<const Grid*>(n) || dynamic_cast<const BoxContainer*>(n) ||
            dynamic_cast<const ScrollContainer*>(n))
            return true;
    return false;
}

Control* move_focus_towards(SceneTree& tree, Vec2 direction) {
    Control* now = tree.focus_owner();
    if (!now || !in_list_or_grid(*now)) return nullptr;
    const Vec2 from = centre_of(*now);
    Control* best = nullptr;
    double best_score = std::numeric_limits<double>::max();
    for (Control* c : focus_chain(tree.root())) {
        if (c == now) continue;
        const Vec2 d = centre_of(*c) - from;
        const double along = d.x * direction.x + d.y * direction.y;
        if (along <= 1.0) continue;
        const double across = std::abs(d.x * direction.y - d.y * direction.x);
        // Straight ahead beats diagonal: a neighbour in the same row or column comes first.
        const double score = along + across * 2.0;
        if (score < best_score) best = c, best_score = score;
    }
    if (best) {
        tree.set_focus(best);
        reveal(*best);
    }
    return best;
}

void draw_focus_ring(DrawContext& context, const Control& control, const Rect2& dest) {
    const Transform2D t = control.global_transform();
    const Color m = control.global_modulate();
    Rect2 outer(dest.position - Vec2{RING_GAP, RING_GAP}, dest.size + Vec2{2 * RING_GAP, 2 * RING_GAP});
    // Where the control reaches past the window's edge or its list's, the ring runs along that edge
    // instead, so it is seen whole. Only an unrotated control can be fitted this way; a turned one
    // (the dial's pointer) keeps its ring as it is.
    if (t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0) {
        const Rect2 seen = visible_area(control);
        const Vec2 lo{(seen.position.x - t.tx) / t.a, (seen.position.y - t.ty) / t.d};
        const Rect2 local_seen(lo, Vec2{seen.size.x / t.a, seen.size.y / t.d});
        outer = intersect(outer, local_seen);
        if (outer.size.x < 6 || outer.size.y < 6) return;
    }
    context.draw_rect(outer, t, RING_OUTER * m, false, 2.0);
    const Rect2 inner(outer.position + Vec2{2, 2}, outer.size - Vec2{4, 4});
    context.draw_rect(inner, t, theme::FOCUS * m, false, 2.0);
}

}  // namespace eng::ui
