#pragma once
// A draw context that only counts the calls made to it: the benches time our own update and draw
// calls without any rasteriser behind them.
#include <span>

#include "engine/core/draw_context.h"

namespace bench {

class CountingContext : public eng::DrawContext {
public:
    void draw_texture(const eng::Texture&, const eng::Rect2&, const eng::Rect2&, const eng::Transform2D&,
                      const eng::Color&, bool) override {
        ++calls;
    }
    void draw_rect(const eng::Rect2&, const eng::Transform2D&, const eng::Color&, bool, double) override {
        ++calls;
    }
    void draw_geometry(const eng::Texture*, std::span<const eng::Vertex>, std::span<const int>,
                       const eng::Transform2D&, const eng::Color&) override {
        ++calls;
    }
    void push_clip_rect(const eng::Rect2&) override {}
    void pop_clip_rect() override {}
    long calls = 0;
};

}  // namespace bench
