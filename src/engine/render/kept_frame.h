#pragma once
// A window's picture kept between frames in a texture of the window's size, so that a frame which
// differs from the last in a few places is drawn there alone and the rest stays as it was. What the
// window itself shows after a present is not relied on: each present copies the whole kept picture.
#include <SDL.h>

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace eng {

// The output pixels where two frames' call lists differ: the bounding box of the old and the new
// bounds of every call that changed, appeared or went. Empty when nothing drawn differs; nothing
// when the whole picture has to be drawn (no earlier frame, another scale or offset).
std::optional<SDL_Rect> changed_area(std::span<const DrawnCall> before, std::span<const DrawnCall> now);

class KeptFrame {
public:
    // A repair over more than this share of the output draws the whole frame instead.
    static constexpr double MOST_REPAIRED = 0.5;

    explicit KeptFrame(Renderer& renderer) : renderer_(renderer) {}
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    // Draws a frame of `out_w` x `out_h` output pixels and presents it; `draw` draws the whole canvas
    // through the renderer and is called once. Unless `whole` is set, the renderer's drawn() must be
    // this frame's calls (a signing walk just made them): only where they differ from the frame
    // presented last is drawn, into the kept picture. Turns the renderer's recording on.
    void present(int out_w, int out_h, bool whole, const std::function<void()>& draw);
    // The output area the last present drew (all of it for a whole frame).
    SDL_Rect last_area() const { return last_area_; }
    // Whether the last present drew the whole frame.
    bool last_was_whole() const { return last_whole_; }
    // Lets the kept texture go (the renderer's device was reset): a new one is made when a frame
    // could next be repaired.
    void lose();

private:
    bool ready(int out_w, int out_h);

    Renderer& renderer_;
    SDL_Texture* target_ = nullptr;
    int width_ = 0, height_ = 0;
    bool filled_ = false;       // the texture holds the frame of last_calls_
    bool unavailable_ = false;  // the renderer could not make the texture
    std::vector<DrawnCall> last_calls_;
    SDL_Rect last_area_{0, 0, 0, 0};
    bool last_whole_ = true;
};

}  // namespace eng
