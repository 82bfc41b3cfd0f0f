#pragma once
// What the player sees where: the rectangles of the shared dialogue box and of the notification
// panels on screen, and whether a part can be pointed at (a click there would land on it). Used by the
// screens' tests to check that the box and the notifications leave in sight what a screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/control.h"
#include "engine/testing/harness.h"
#include "engine/render/picture_nodes.h"

namespace on_screen {

inline constexpr const char* BOX_UI = "/CutsceneManager/dialogue_box/UI";
inline constexpr const char* OVERLAY_HOLDER = "/Globals/notif_holder";

inline std::string describe(const eng::Rect2& r) {
    return "(" + std::to_string(int(r.position.x)) + ", " + std::to_string(int(r.position.y)) + ")-(" +
           std::to_string(int(r.end().x)) + ", " + std::to_string(int(r.end().y)) + ")";
}

inline bool overlap(const eng::Rect2& a, const eng::Rect2& b) {
    return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
           b.position.y < a.end().y;
}

// The canvas rectangle a part covers: a control's rectangle, a sprite's picture.
inline eng::Rect2 rect_of(const eng::Node* node) {
    if (auto* c = dynamic_cast<const eng::Control*>(node)) return c->global_rect();
    if (auto* s = dynamic_cast<const eng::Sprite*>(node)) {
        const eng::Rect2 local = s->picture_rect();
        const eng::Vec2 corners[4] = {s->to_global(local.position), s->to_global(local.end()),
                                      s->to_global({local.position.x, local.end().y}),
                                      s->to_global({local.end().x, local.position.y})};
        eng::Vec2 lo = corners[0], hi = corners[0];
        for (const eng::Vec2& p : corners) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return eng::Rect2(lo, hi - lo);
    }
    return {};
}

// The dialogue box's frame while it is on screen (whichever frame its placement shows).
inline std::optional<eng::Rect2> dialogue_box(eng::Harness& h) {
    eng::Node* ui = h.find(BOX_UI);
    if (!ui || !ui->is_visible_in_tree()) return std::nullopt;
    for (const char* frame : {"Panel", "CompactPanel"})
        if (eng::Node* f = ui->find(frame); f && f->is_visible_in_tree()) return rect_of(f);
    return std::nullopt;
}

// Every notification panel on screen, in the overlay's holder and in the screen's own.
inline std::vector<eng::Rect2> notifications(eng::Harness& h) {
    std::vector<eng::Rect2> out;
    for (eng::Node* holder : {h.find(OVERLAY_HOLDER), h.find("notif_holder")}) {
        if (!holder) continue;
        for (size_t i = 0; i < holder->child_count(); ++i)
            if (eng::Node* frame = holder->child(i)->find("Panel/Frame");
                frame && frame->is_visible_in_tree())
                out.push_back(rect_of(frame));
    }
    return out;
}

// Passes when neither the dialogue box nor a notification lies over `part`.
inline ::testing::AssertionResult in_sight(eng::Harness& h, const std::string& part) {
    eng::Node* node = h.find(part);
    if (!node) return ::testing::AssertionFailure() << "no part " << part;
    const eng::Rect2 r = rect_of(node);
    if (auto box = dialogue_box(h); box && overlap(*box, r))
        return ::testing::AssertionFailure()
               << part << " " << describe(r) << " lies under the dialogue box " << describe(*box);
    for (const eng::Rect2& n : notifications(h))
        if (overlap(n, r))
            return ::testing::AssertionFailure()
                   << part << " " << describe(r) << " lies under a notification " << describe(n);
    return ::testing::AssertionSuccess();
}

// Passes when no notification lies over `part` (for parts of the dialogue box, and of screens that show
// it on purpose).
inline ::testing::AssertionResult clear_of_notifications(eng::Harness& h, const std::string& part) {
    eng::Node* node = h.find(part);
    if (!node) return ::testing::AssertionFailure() << "no part " << part;
    const eng::Rect2 r = rect_of(node);
    for (const eng::Rect2& n : notifications(h))
        if (overlap(n, r))
            return ::testing::AssertionFailure()
                   << part << " " << describe(r) << " lies under a notification " << describe(n);
    return ::testing::AssertionSuccess();
}

// Passes when neither the dialogue box nor a notification lies over a canvas point.
inline ::testing::AssertionResult clear_at(eng::Harness& h, eng::Vec2 point) {
    const std::string at = "(" + std::to_string(int(point.x)) + ", " + std::to_string(int(point.y)) + ")";
    if (auto box = dialogue_box(h); box && box->has_point(point))
        return ::testing::AssertionFailure() << at << " lies under the dialogue box " << describe(*box);
    for (const eng::Rect2& n : notifications(h))
        if (n.has_point(point))
            return ::testing::AssertionFailure() << at << " lies under a notification " << describe(n);
    return ::testing::AssertionSuccess();
}

// Passes when a click at `canvas_point` would land on `part` (shown, inside its click area, covered by
// nothing that takes the click first), as the harness's click judges it.
inline ::testing::AssertionResult lands_on(eng::Harness& h, const std::string& part, eng::Vec2 canvas_point) {
    auto* c = dynamic_cast<eng::Control*>(h.find(part));
    if (!c) return ::testing::AssertionFailure() << "no control " << part;
    const eng::Vec2 local = c->global_transform().inverse().xform(canvas_point);
    eng::Vec2 at;
    if (eng::Check check = h.player().aim(part, local, false, at); !check)
        return ::testing::AssertionFailure() << check.message;
    return ::testing::AssertionSuccess();
}

}  // namespace on_screen
