/*
 * Finds UI pictures by name and draws them stretched without distorting their corners. Controls
 * call ui_picture(), which looks up the Skin node under the root of their tree and asks it for a
 * texture, loaded on first use and kept. The result goes to draw_nine_slice(), and canvas_bounds()
 * supplies the clip box for pictures shown only in part.
 */
#include "engine/ui/skin.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/picture_nodes.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"

namespace eng::ui {

Skin::Skin(const std::filesystem::path& assets_dir) : Node(NAME), dir_(assets_dir / "art" / "ui") {}
Skin::~Skin() = default;

// Lookup is by name directly under the root, so the node must keep NAME and stay there. A child of
// that name but of another type gives null too.
Skin* Skin::of(const Node& node) {
    Node* root = node.top();
    if (!root) return nullptr;
    return dynamic_cast<Skin*>(root->child_named(NAME));
}

// The returned texture is owned by known_, whose entries are not removed, so the pointer holds
// while the Skin lives. Switching pictures off leaves the entries in place.
const Texture* Skin::picture(std::string_view name) {
    if (!enabled_ || name.empty()) return nullptr;
    auto it = known_.find(name);
    if (it == known_.end()) {
        std::shared_ptr<Picture> found;
        std::error_code ec;
        // The .svg wins over the .png, which is tried when the first is absent or fails to load.
        // If both fail, null is stored, so a file added later is not noticed by this Skin.
        for (const char* ext : {".svg", ".png"}) {
            const std::filesystem::path p = dir_ / (std::string(name) + ext);
            if (std::filesystem::is_regular_file(p, ec) &&
                (found = load_picture_texture(KnownPictures::of(*this), p)))
                break;
        }
        it = known_.emplace(std::string(name), std::move(found)).first;
    }
    return it->second.get();
}

const Texture* ui_picture(const Node& control, std::string_view name) {
    Skin* skin = Skin::of(control);
    return skin ? skin->picture(name) : nullptr;
}

const Texture* ui_picture(const Node& control, std::string_view name, std::string_view state) {
    Skin* skin = Skin::of(control);
    if (!skin) return nullptr;
    const std::string base(name);
    if (const Texture* t = skin->picture(base + "_" + std::string(state))) return t;
    return skin->picture(base + "_normal");
}

void draw_nine_slice(DrawContext& context, const Texture& picture, const Rect2& dest,
                     const Transform2D& transform, const Color& modulate, const SliceMargins& margins) {
    const double tw = picture.width(), th = picture.height();
    if (tw <= 0 || th <= 0 || dest.size.x <= 0 || dest.size.y <= 0) return;
    // Corners as drawn: their own size, shrunk evenly where the destination is too small for both.
    const double kx = std::min(1.0, dest.size.x / std::max(1e-9, margins.left + margins.right));
    // As with kx: margins of 9 and 9 on a destination 12 high give 12 / 18, so each corner is
    // drawn 6 high and the middle row vanishes.
    const double ky = std::min(1.0, dest.size.y / std::max(1e-9, margins.top + margins.bottom));
    const double xs[4] = {dest.position.x, dest.position.x + margins.left * kx,
                          dest.end().x - margins.right * kx, dest.end().x};
    const double ys[4] = {dest.position.y, dest.position.y + margins.top * ky,
                          dest.end().y - margins.bottom * ky, dest.end().y};
    // Texture coordinates use the full margins even when the drawn corners shrink: a 36-pixel
    // picture with margins of 9 is cut at 0.25 and 0.75.
    const double us[4] = {0, margins.left / tw, 1 - margins.right / tw, 1};
    const double vs[4] = {0, margins.top / th, 1 - margins.bottom / th, 1};
    Vertex verts[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            verts[j * 4 + i] = {Vec2(xs[i], ys[j]), Color(1, 1, 1, 1), Vec2(us[i], vs[j])};
    // Nine cells of two triangles take 54 indices over the 4 by 4 grid of vertices.
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int a = j * 4 + i, b = a + 1, c = a + 4, d = a + 5;
            for (int v : {a, b, d, a, d, c}) idx[n++] = v;
        }
    // One mesh with the picture rasterised at the scale its corners are shown at, however far the
    // middle stretches: sharp corners and no raster the size of a whole panel.
    if (auto* r = dynamic_cast<Renderer*>(&context))
        r->draw_geometry_sized(&picture, verts, idx, transform, modulate,
                               Vec2(tw * std::max(kx, 0.01), th * std::max(ky, 0.01)));
    else
        context.draw_geometry(&picture, verts, idx, transform, modulate);
}

// All four corners are needed because a rotation can make any of them the outermost. A 10 by 10
// square turned 45 degrees gets a box about 14.1 wide, larger than the square itself.
Rect2 canvas_bounds(const Rect2& local, const Transform2D& transform) {
    const Vec2 corners[4] = {
        transform.xform(local.position), transform.xform(Vec2(local.end().x, local.position.y)),
        transform.xform(local.end()), transform.xform(Vec2(local.position.x, local.end().y))};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = Vec2(std::min(lo.x, c.x), std::min(lo.y, c.y));
        hi = Vec2(std::max(hi.x, c.x), std::max(hi.y, c.y));
    }
    return Rect2(lo, hi - lo);
}

}  // namespace eng::ui
