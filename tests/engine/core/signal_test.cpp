#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/core/wiring.h"

namespace eng {
namespace {

TEST(Signal, DeliversInOrderAndSkipsFreedReceivers) {
    Signal<int> changed;
    std::vector<std::string> got;
    auto keeper = std::make_unique<Node>("Keeper");
    auto doomed = std::make_unique<Node>("Doomed");
    changed.connect(keeper.get(), [&](int v) { got.push_back("keeper " + std::to_string(v)); });
    changed.connect(doomed.get(), [&](int v) { got.push_back("doomed " + std::to_string(v)); });
    changed.connect(nullptr, [&](int v) { got.push_back("free " + std::to_string(v)); });
    changed.emit(1);
    doomed.reset();
    changed.emit(2);
    EXPECT_EQ(got, (std::vector<std::string>{"keeper 1", "doomed 1", "free 1", "keeper 2", "free 2"}));
    EXPECT_EQ(changed.connection_count(), 2u);
}

// A stand-in for a controller: its handlers live on an object that is not itself a node.
struct Handlers {
    std::vector<std::string> got;
    void _on_ok_pressed() { got.push_back("pressed"); }
    void _on_finder_text_changed(const std::string& text) { got.push_back("text " + text); }
};

TEST(Signal, AHandlerWiredInOneLineGetsTheSignalsArgumentsOrNoneAndStopsWithItsReceiver) {
    Signal<> pressed;
    Signal<const std::string&> text_changed;
    Handlers h;
    auto root = std::make_unique<Node>("Root");
    connect_handler(pressed, root.get(), &h, &Handlers::_on_ok_pressed);
    connect_handler(text_changed, root.get(), &h, &Handlers::_on_finder_text_changed);
    // A handler without arguments may listen to a signal that has some.
    connect_handler(text_changed, root.get(), &h, &Handlers::_on_ok_pressed);
    pressed.emit();
    text_changed.emit("m3f");
    EXPECT_EQ(h.got, (std::vector<std::string>{"pressed", "text m3f", "pressed"}));
    root.reset();
    pressed.emit();
    text_changed.emit("b3a");
    EXPECT_EQ(h.got.size(), 3u);
}

TEST(Signal, ConnectAndDisconnectDuringEmit) {
    Signal<> ping;
    std::vector<int> got;
    ConnectionId second = 0;
    ping.connect(nullptr, [&] {
        got.push_back(1);
        ping.disconnect(second);                           // not yet run: must not run now
        ping.connect(nullptr, [&] { got.push_back(3); });  // runs from the next emit on
    });
    second = ping.connect(nullptr, [&] { got.push_back(2); });
    ping.emit();
    EXPECT_EQ(got, (std::vector<int>{1}));
    got.clear();
    ping.emit();
    EXPECT_EQ(got, (std::vector<int>{1, 3}));
    EXPECT_FALSE(ping.disconnect(second));
}

TEST(Signal, HandlerMayFreeTheEmittersOwner) {
    // A button's handler frees its own panel; the emit must end cleanly.
    struct Panel : Node {
        using Node::Node;
        Signal<> pressed;
    };
    SceneTree tree;
    auto* panel = tree.root()->emplace_child<Panel>("Panel");
    int calls = 0;
    panel->pressed.connect(panel, [&] {
        ++calls;
        panel->queue_free();
    });
    panel->pressed.connect(panel, [&] { ++calls; });
    panel->pressed.emit();
    EXPECT_EQ(calls, 2);  // freed only at the end of the frame
    tree.step_frames(1);
    EXPECT_EQ(tree.root()->child_count(), 0u);

    // Destroying the owner from inside its own emit (outside any tree) is survived too.
    auto owner = std::make_unique<Panel>("Loose");
    int after = 0;
    owner->pressed.connect(nullptr, [&] { owner.reset(); });
    owner->pressed.connect(nullptr, [&] { ++after; });
    owner->pressed.emit();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace eng
