// The drawing traversal: order by z worked out down the tree, scroll areas clipping what they hold
// (and skipping controls wholly outside), and faded-out pictures still prepared but not shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/draw_context.h"
#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/picture_nodes.h"
#include "engine/ui/containers.h"

namespace eng {
namespace {

// Logs its name when drawn, so the log is the drawing order. It keeps a reference, so the log has
// to outlive the node.
class Marker : public Control {
public:
    Marker(std::string name, std::vector<std::string>& log) : Control(std::move(name)), log_(log) {}
    void draw(DrawContext&) override { log_.push_back(name()); }

private:
    std::vector<std::string>& log_;
};

// Paints nothing and records what the traversal asks for: the opacity of each texture, the clip
// rectangles pushed, and the number of pops, which should match the pushes.
class ClipRecorder : public DrawContext {
public:
    void draw_texture(const Texture&, const Rect2&, const Rect2&, const Transform2D&, const Color& m,
                      bool) override {
        alphas.push_back(m.a);
    }
    std::vector<double> alphas;
    void draw_rect(const Rect2&, const Transform2D&, const Color&, bool, double) override {}
    void draw_geometry(const Texture*, std::span<const Vertex>, std::span<const int>, const Transform2D&,
                       const Color&) override {}
    void push_clip_rect(const Rect2& r) override { clips.push_back(r); }
    void pop_clip_rect() override { ++pops; }
    std::vector<Rect2> clips;
    int pops = 0;
};

// The z values come out as d 0, a_child 1, b 1, c_child 1, a 2 and c 5. Equal ones keep tree
// order, which is why a_child comes before b and c_child after it. A child with a lower z is drawn
// before its own parent, as a_child is before a.
TEST(CanvasDraw, OrderFollowsRelativeAndAbsoluteZ) {
    std::vector<std::string> log;
    Node root("root");
    auto* layer = root.add_child(std::make_unique<Node2D>("layer"));
    auto* a = layer->add_child(std::make_unique<Marker>("a", log));
    a->set_z_index(2);
    auto* plain = a->add_child(std::make_unique<Node>("plain"));                  // passes the z through
    plain->add_child(std::make_unique<Marker>("a_child", log))->set_z_index(-1);  // 2 - 1 = 1
    auto* b = layer->add_child(std::make_unique<Marker>("b", log));
    b->set_z_index(1);
    auto* c = layer->add_child(std::make_unique<Marker>("c", log));
    c->set_z_index(5);
    c->set_z_as_relative(false);
    c->add_child(std::make_unique<Marker>("c_child", log))->set_z_index(-4);  // 5 - 4 = 1
    layer->add_child(std::make_unique<Marker>("d", log));
    ClipRecorder ctx;
    draw_tree(&root, ctx);
    EXPECT_EQ(log, (std::vector<std::string>{"d", "a_child", "b", "c_child", "a", "c"}));
}

// The tree keeps its drawing order between frames; every change that moves a node in it shows in the
// next draw.
TEST(CanvasDraw, TheKeptOrderFollowsEveryChange) {
    std::vector<std::string> log;
    SceneTree tree;
    auto* layer = tree.root()->emplace_child<Node2D>("layer");
    auto* a = layer->emplace_child<Marker>("a", log);
    auto* b = layer->emplace_child<Marker>("b", log);
    auto* group = layer->emplace_child<Node>("group");
    group->emplace_child<Marker>("c", log);
    // The log grows with each draw, so it is cleared first and returned as a copy that holds this
    // draw alone.
    auto order = [&] {
        log.clear();
        ClipRecorder ctx;
        draw_tree(tree.root(), ctx);
        return log;
    };
    using Names = std::vector<std::string>;
    // The first draw sets up the order that the tree keeps, so each step below has to change an
    // existing one.
    ASSERT_EQ(order(), (Names{"a", "b", "c"}));
    struct Step {
        const char* what;
        std::function<void()> change;
        Names drawn;
    };
    // The steps build on each other, and each expected list assumes the changes before it. Their
    // sequence matters for the pointers too: b is taken out and a is freed along the way, so a new
    // step that uses either must come earlier. In the last one, child(1) is the d added three
    // steps before.
    const Step steps[] = {
        {"a rises", [&] { a->set_z_index(3); }, {"b", "c", "a"}},
        {"a rises by property", [&] { a->set_property("z_index", 0.0); }, {"a", "b", "c"}},
        {"a plain node is hidden", [&] { group->hide(); }, {"a", "b"}},
        {"and shown by property", [&] { group->set_property("visible", true); }, {"a", "b", "c"}},
        {"b goes first", [&] { layer->move_child(b, 0); }, {"b", "a", "c"}},
        {"a node comes", [&] { group->emplace_child<Marker>("d", log); }, {"b", "a", "c", "d"}},
        {"b leaves", [&] { (void)layer->remove_child(b); }, {"a", "c", "d"}},
        {"a leaves at the frame's end", [&] { a->queue_free(), tree.step_frames(1); }, {"c", "d"}},
        {"d sinks", [&] { static_cast<Node2D*>(group->child(1))->set_z_index(-1); }, {"d", "c"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(order(), step.drawn);
    }
}

// The scroll area covers x 100 to 300 and y 100 to 200. Positions below add up from it: inside
// spans y 110 to 160, edge spans 180 to 230 and is cut at 200, and below starts at 400 and is
// skipped. The marker at (900, 900) is not under the scroll area, so it is drawn without a clip.
TEST(CanvasDraw, ScrollAreasClipTheirContentAndSkipWhatLiesOutside) {
    std::vector<std::string> log;
    Node root("root");
    auto* scroll = root.add_child(std::make_unique<ui::ScrollContainer>("scroll"));
    scroll->set_position({100, 100});
    scroll->set_size({200, 100});
    auto* content = scroll->add_child(std::make_unique<Control>("content"));
    content->set_size({200, 400});
    auto* inside = content->add_child(std::make_unique<Marker>("inside", log));
    inside->set_position({10, 10});
    inside->set_size({50, 50});
    auto* edge = content->add_child(std::make_unique<Marker>("edge", log));
    edge->set_position({10, 80});  // half in view
    edge->set_size({50, 50});
    auto* below = content->add_child(std::make_unique<Marker>("below", log));
    below->set_position({10, 300});
    below->set_size({50, 50});
    root.add_child(std::make_unique<Marker>("outside_any_scroll", log))->set_position({900, 900});
    ClipRecorder ctx;
    draw_tree(&root, ctx);
    EXPECT_EQ(log, (std::vector<std::string>{"inside", "edge", "outside_any_scroll"}));
    ASSERT_EQ(ctx.clips.size(), 3u);  // content, inside, edge: everything drawn below the scroll area
    // The clip pushed for inside is the whole scroll area, not the control's own rectangle. It is
    // pushed anew for each control drawn, so the count also includes content, which logs no name.
    EXPECT_EQ(ctx.clips[1], Rect2(100, 100, 200, 100));
    EXPECT_EQ(ctx.pops, 3);
}

// Gives a picture something to draw without loading a file; the 8 by 8 size plays no part in the
// check.
class FakeTexture : public Texture {
public:
    int width() const override { return 8; }
    int height() const override { return 8; }
};

TEST(CanvasDraw, AFadedOutPictureIsStillHandedToTheRendererToPrepare) {
    Node root("root");
    auto* pic = root.add_child(std::make_unique<TextureRect>("pic"));
    pic->set_texture(std::make_shared<FakeTexture>());
    // If the traversal skipped a fully transparent picture, no draw_texture call would come and
    // alphas would be empty instead of holding a single 0.0.
    pic->set_alpha(0.0);
    ClipRecorder ctx;
    draw_tree(&root, ctx);
    // Asked with no opacity: the renderer makes the raster and shows nothing.
    EXPECT_EQ(ctx.alphas, std::vector<double>{0.0});
}

}  // namespace
}  // namespace eng
