#include "engine/ui/focus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/containers.h"
#include "engine/ui/option_button.h"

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

}  // namespace
}  // namespace eng::ui
