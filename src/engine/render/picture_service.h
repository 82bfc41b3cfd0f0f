#pragma once
// The service "/Pictures": lets a screen have the pictures of a part it is about to show rasterised
// ahead of need, off the main thread, so their first draw does not stall (a panel of many tiles).
// The first frame drawn after a change of screen warms the whole tree before it draws, so the new
// screen's pictures are rasterised side by side rather than one after another.
#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace eng {

class Renderer;

class PictureService : public Node {
public:
    static constexpr const char* NAME = "Pictures";
    explicit PictureService(Renderer* renderer);
    ~PictureService() override;

    // The service of the tree a node is in, or nullptr (a detached node, a tree without the app).
    static PictureService* of(const Node& node);
    // The renderer of the app this service belongs to (null in a tree without one).
    Renderer* renderer() const { return renderer_; }

    // Warms every picture the visible picture nodes under `subtree` (itself included) would draw
    // now, at the size each would be drawn. Where they sit on screen, their fading and any scroll
    // clipping do not matter: a list scrolled later finds its pictures ready too. Texts are left
    // alone. A picture drawn before its raster is ready is loaded as it would be without this.
    void warm(Node& subtree);

    void enter_tree() override;
    void exit_tree() override;

private:
    void forget_tree();

    Renderer* renderer_;
    ConnectionId scene_changed_ = 0;
    bool warm_all_ = true;  // the next frame drawn warms the whole tree first
};

}  // namespace eng
