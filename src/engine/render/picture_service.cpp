/*
 * Gets pictures rasterised before they are drawn by running the picture nodes' own draw code
 * against a context that paints nothing and passes each texture to the renderer's warming calls.
 * Entering a tree hooks the service to the scene change signal and to the renderer's frame start.
 * A scene change only raises a flag; the next frame start clears it and warms from the top node
 * down. Both hooks capture the service, so they must be undone before it goes.
 */
#include "engine/render/picture_service.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/picture_nodes.h"
#include "engine/render/renderer.h"
#include "engine/ui/texture_button.h"

namespace eng {
namespace {

// Takes the picture nodes' draw calls and warms what they would draw.
class WarmingContext : public DrawContext {
public:
    explicit WarmingContext(Renderer& renderer) : renderer_(renderer) {}
    void draw_texture(const Texture& texture, const Rect2&, const Rect2& dest, const Transform2D& transform,
                      const Color&, bool) override {
        renderer_.warm(texture, dest, transform);
    }
    // Plain rectangles have no texture, so there is nothing to warm.
    void draw_rect(const Rect2&, const Transform2D&, const Color&, bool, double) override {}
    void draw_geometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int>,
                       const Transform2D& transform, const Color&) override {
        if (texture) renderer_.warm_geometry(*texture, vertices, transform);
    }
    // Clips are ignored so that pictures scrolled out of view are warmed too.
    void push_clip_rect(const Rect2&) override {}
    void pop_clip_rect() override {}

private:
    Renderer& renderer_;
};

}  // namespace

PictureService::PictureService(Renderer* renderer) : Node(NAME), renderer_(renderer) {}

PictureService::~PictureService() {
    forget_tree();
}

void PictureService::enter_tree() {
    if (!renderer_) return;
    scene_changed_ = tree()->scene_changed.connect(nullptr, [this](const std::string&) { warm_all_ = true; });
    warm_all_ = true;
    renderer_->on_frame_start = [this] {
        // Without a top node the flag stays raised, so a later frame tries again.
        if (!warm_all_ || !top()) return;
        warm_all_ = false;
        warm(*top());
    };
}

void PictureService::exit_tree() {
    forget_tree();
}

// Safe to run twice, on exit and again on destruction: the zeroed id stops a second disconnect.
void PictureService::forget_tree() {
    if (scene_changed_ && tree()) tree()->scene_changed.disconnect(scene_changed_);
    scene_changed_ = 0;
    if (renderer_) renderer_->on_frame_start = nullptr;
}

PictureService* PictureService::of(const Node& node) {
    Node* root = node.top();
    if (!root) return nullptr;
    // The cast also gives nullptr when a node of another class bears the name.
    return dynamic_cast<PictureService*>(root->child_named(NAME));
}

void PictureService::warm(Node& subtree) {
    if (!renderer_) return;
    if (!subtree.visible()) return;
    WarmingContext context(*renderer_);
    auto warm_node = [&context](Node* n) {
        if (dynamic_cast<TextureRect*>(n) || dynamic_cast<Sprite*>(n) || dynamic_cast<TextureButton*>(n))
            static_cast<Node2D*>(n)->draw(context);
    };
    warm_node(&subtree);
    for (Node2D* n : draw_order(&subtree)) warm_node(n);
}

}  // namespace eng
