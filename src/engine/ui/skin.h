#pragma once
// The pictures the controls are drawn from: art/ui/<name>.svg (or .png) under the asset folder. A
// control asks for its picture by state name and falls back to plain shapes when there is none, so
// the engine looks right before the art exists and in tests run without it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/draw_context.h"
#include "engine/core/node.h"

namespace eng {
class Picture;
}

namespace eng::ui {

// The service "/Skin": the UI pictures of one app, read from art/ui under its assets folder. Each
// name is looked up once; absence is remembered too, since controls ask every frame.
class Skin : public Node {
public:
    static constexpr const char* NAME = "Skin";
    explicit Skin(const std::filesystem::path& assets_dir);
    ~Skin() override;

    // The skin of the tree a node is in, or nullptr (a detached node, a tree without the app).
    static Skin* of(const Node& node);

    // The picture of that name, or null when there is none or pictures are off.
    const Texture* picture(std::string_view name);
    // Pictures on (the default) or off: with them off every control draws its plain shapes.
    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

private:
    std::filesystem::path dir_;
    bool enabled_ = true;
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> known_;
};

// Corner sizes of a picture in its own pixels. They are drawn at that size while the edges and the
// middle stretch, so rounded corners stay round on a control of any size.
struct SliceMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The UI picture of that name from the skin of the control's tree, or null when there is none (no
// skin, no such file): a missing picture is not an error (the control draws shapes instead).
const Texture* ui_picture(const Node& control, std::string_view name);
// The first of `name` + "_" + state and `name` + "_normal" that exists (hover falls back to normal).
const Texture* ui_picture(const Node& control, std::string_view name, std::string_view state);

// Draws `picture` over `dest` with its corners kept unstretched. Corners shrink evenly when the
// destination is smaller than they are.
void draw_nine_slice(DrawContext& context, const Texture& picture, const Rect2& dest,
                     const Transform2D& transform, const Color& modulate, const SliceMargins& margins);

// The canvas-space box covering `local` under `transform`, for clipping.
Rect2 canvas_bounds(const Rect2& local, const Transform2D& transform);

}  // namespace eng::ui
