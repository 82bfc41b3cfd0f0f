#include "engine/ui/focus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/draw_context.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/option_button.h"
#include "engine/ui/skin.h"
#include "engine/ui/texture_button.h"

namespace eng::ui {
namespace {

std::vector<std::string> names(const std::vector<Control*>& chain) {
    std::vector<std::string> out;
    for (const Control* c : chain) out.push_back(c->name());
    return out;
}

// A screen of buttons in a column, one disabled and one faded out, with a panel over the right half
// that holds a button of its own.
struct Screen {
    SceneTree tree;
    VBox* column = nullptr;
    Control* panel = nullptr;

    Screen() {
        auto scene = std::make_unique<Control>("Screen");
        scene->set_size({1280, 720});
        scene->set_mouse_filter(MouseFilter::ignore);
        column = scene->emplace_child<VBox>("Column");
        column->set_size({200, 400});
        column->set_mouse_filter(MouseFilter::ignore);
        for (const char* n : {"New", "Off", "Gone", "Quit"}) {
            auto* b = column->emplace_child<Button>(n);
            b->set_size({200, 40});
        }
        column->find_as<Button>("Off")->set_disabled(true);
        column->find_as<Button>("Gone")->set_modulate({1, 1, 1, 0});
        auto* right = scene->emplace_child<Button>("Behind");
        right->set_position({800, 100});
        right->set_size({100, 40});
        tree.change_scene_to_node(std::move(scene));
        tree.step_frames(1);
    }

    // Opens a panel over the right half: it takes the mouse, so what lies below it is covered.
    void open_panel() {
        panel = tree.current_scene()->emplace_child<Control>("Panel");
        panel->set_position({640, 0});
        panel->set_size({640, 720});
        auto* list = panel->emplace_child<OptionButton>("List");
        list->set_position({20, 20});
        list->set_size({200, 30});
        for (const char* t : {"One", "Two"}) list->add_item(t);
        auto* close = panel->emplace_child<Button>("Close");
        close->set_position({20, 80});
        close->set_size({100, 40});
        tree.step_frames(1);
    }
};

TEST(Focus, TheChainHoldsWhatCanBePressedAndWrapsBothWays) {
    Screen s;
    EXPECT_EQ(names(focus_chain(s.tree.root())), (std::vector<std::string>{"New", "Quit", "Behind"}));
    EXPECT_EQ(move_focus(s.tree, 1)->name(), "New");
    EXPECT_EQ(move_focus(s.tree, 1)->name(), "Quit");
    EXPECT_EQ(move_focus(s.tree, 1)->name(), "Behind");
    EXPECT_EQ(move_focus(s.tree, 1)->name(), "New");
    EXPECT_EQ(move_focus(s.tree, -1)->name(), "Behind");
    // The arrows move it in the column; off a list nothing moves.
    s.tree.set_focus(s.column->find_as<Button>("New"));
    EXPECT_EQ(move_focus_towards(s.tree, {0, 1})->name(), "Quit");
    EXPECT_EQ(move_focus_towards(s.tree, {0, 1}), nullptr);
    s.tree.set_focus(s.tree.current_scene()->find_as<Button>("Behind"));
    EXPECT_EQ(move_focus_towards(s.tree, {-1, 0}), nullptr);
}

TEST(Focus, AnOpenPanelKeepsTheFocusFromWhatItCovers) {
    Screen s;
    s.tree.set_focus(s.tree.current_scene()->find_as<Button>("Behind"));
    s.open_panel();
    EXPECT_EQ(names(focus_chain(s.tree.root())), (std::vector<std::string>{"New", "Quit", "List", "Close"}));
    EXPECT_FALSE(can_take_focus(s.tree.root(), *s.tree.focus_owner()));
    // From a control that left the chain, Tab starts again at the first.
    EXPECT_EQ(move_focus(s.tree, 1)->name(), "New");
    // A disabled control gives up its place; with nothing left, nothing is focused.
    for (Control* c : focus_chain(s.tree.root())) c->set_visible(false);
    EXPECT_EQ(move_focus(s.tree, 1), nullptr);
    EXPECT_EQ(s.tree.focus_owner(), nullptr);
}

TEST(Focus, AcceptUsesEachKindOfControlAsAClickWould) {
    Screen s;
    s.open_panel();
    auto* close = s.panel->find_as<Button>("Close");
    int presses = 0;
    close->pressed.connect(close, [&] { ++presses; });
    close->activate();
    EXPECT_EQ(presses, 1);
    close->set_disabled(true);
    close->activate();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(close->focusable());
    // A list steps to its next entry and round to the first.
    auto* list = s.panel->find_as<OptionButton>("List");
    std::vector<int> chosen;
    list->item_selected.connect(list, [&](int i) { chosen.push_back(i); });
    list->activate();
    list->activate();
    list->activate();
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 0}));
}

// The outlines drawn, in canvas units.
struct OutlineLog : DrawContext {
    std::vector<Rect2> outlines;
    void draw_texture(const Texture&, const Rect2&, const Rect2&, const Transform2D&, const Color&,
                      bool) override {}
    void draw_rect(const Rect2& r, const Transform2D& t, const Color&, bool filled, double) override {
        if (!filled) outlines.push_back(canvas_bounds(r, t));
    }
    void draw_geometry(const Texture*, std::span<const Vertex>, std::span<const int>, const Transform2D&,
                       const Color&) override {}
    void push_clip_rect(const Rect2&) override {}
    void pop_clip_rect() override {}
};

bool within(const Rect2& r, const Rect2& bounds) {
    return r.position.x >= bounds.position.x && r.position.y >= bounds.position.y &&
           r.end().x <= bounds.end().x && r.end().y <= bounds.end().y;
}

// The ring a focused picture button draws, as one canvas rectangle.
Rect2 ring_of(SceneTree& tree, TextureButton& button) {
    tree.set_focus(&button);
    OutlineLog log;
    button.draw(log);
    EXPECT_FALSE(log.outlines.empty()) << button.name() << " draws no ring";
    Rect2 ring = log.outlines.empty() ? Rect2() : log.outlines.front();
    for (const Rect2& r : log.outlines) {
        const Vec2 lo{std::min(ring.position.x, r.position.x), std::min(ring.position.y, r.position.y)};
        const Vec2 hi{std::max(ring.end().x, r.end().x), std::max(ring.end().y, r.end().y)};
        ring = Rect2(lo, hi - lo);
    }
    return ring;
}

// A door slid mostly out of the window and a tile flush with the edge of a scrolled list, both bare
// hit areas over pictures drawn by others: the focus aims at what shows of them and rings it there.
TEST(Focus, APartReachingPastTheWindowOrItsListIsFocusedAndRingedWhereItShows) {
    SceneTree tree;
    auto scene = std::make_unique<Control>("Screen");
    scene->set_size({1280, 720});
    scene->set_mouse_filter(MouseFilter::ignore);
    auto* door = scene->emplace_child<TextureButton>("Door");
    door->set_position({-240, 160});
    door->set_size({300, 340});
    auto* list = scene->emplace_child<ScrollContainer>("List");
    list->set_position({400, 100});
    list->set_size({200, 100});
    auto* inner = list->emplace_child<Control>("Inner");
    inner->set_size({200, 300});
    inner->set_mouse_filter(MouseFilter::ignore);
    auto* tile = inner->emplace_child<TextureButton>("Tile");
    tile->set_size({100, 50});
    tree.change_scene_to_node(std::move(scene));
    tree.step_frames(1);

    EXPECT_EQ(names(focus_chain(tree.root())), (std::vector<std::string>{"Door", "Tile"}));
    const auto aim = focus_point(*door);
    ASSERT_TRUE(aim);
    EXPECT_GE(aim->x, 0);
    EXPECT_TRUE(within(ring_of(tree, *door), Rect2(0, 0, 1280, 720)));
    EXPECT_TRUE(within(ring_of(tree, *tile), Rect2(400, 100, 200, 100)));

    // A panel over the door's visible part keeps the focus from it, though its middle, out of the
    // window, has nothing over it.
    auto* cover = tree.current_scene()->emplace_child<Control>("Cover");
    cover->set_size({120, 720});
    tree.step_frames(1);
    EXPECT_EQ(names(focus_chain(tree.root())), (std::vector<std::string>{"Tile"}));
}

// A list of eight entries with room for two: Tab reaches every one, scrolling the list so that the
// focused entry shows whole, and Shift+Tab scrolls back. A panel over the list keeps the focus off
// what is in it, in view or not.
TEST(Focus, TabReachesEntriesScrolledOutOfViewAndTheListFollows) {
    SceneTree tree;
    auto scene = std::make_unique<Control>("Screen");
    scene->set_size({1280, 720});
    scene->set_mouse_filter(MouseFilter::ignore);
    auto* list = scene->emplace_child<ScrollContainer>("List");
    list->set_position({100, 100});
    list->set_size({200, 110});
    auto* inner = list->emplace_child<Control>("Inner");
    inner->set_size({200, 400});
    inner->set_mouse_filter(MouseFilter::ignore);
    std::vector<std::string> entries;
    for (int i = 0; i < 8; ++i) {
        auto* b = inner->emplace_child<Button>("Entry" + std::to_string(i));
        b->set_position({0, 50.0 * i});
        b->set_size({200, 50});
        entries.push_back(b->name());
    }
    tree.change_scene_to_node(std::move(scene));
    tree.step_frames(1);

    EXPECT_EQ(names(focus_chain(tree.root())), entries);
    const Rect2 view(100, 100, 200, 110);
    auto shows_whole = [&](const Control& c) {
        return within(canvas_bounds(c.rect(), c.global_transform()), view);
    };
    for (const std::string& name : entries) {
        Control* c = move_focus(tree, 1);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->name(), name);
        EXPECT_TRUE(shows_whole(*c)) << name;
    }
    EXPECT_GT(list->scroll().y, 0);
    for (auto it = entries.rbegin() + 1; it != entries.rend(); ++it) {
        Control* c = move_focus(tree, -1);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->name(), *it);
        EXPECT_TRUE(shows_whole(*c)) << *it;
    }
    EXPECT_EQ(list->scroll().y, 0);

    auto* cover = tree.current_scene()->emplace_child<Control>("Cover");
    cover->set_position({0, 0});
    cover->set_size({400, 400});
    tree.step_frames(1);
    EXPECT_TRUE(focus_chain(tree.root()).empty());
}

}  // namespace
}  // namespace eng::ui
