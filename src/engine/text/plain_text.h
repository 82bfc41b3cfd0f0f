#pragma once
// A plain line of text in one face, size and colour: the engine's own test screens and benchmarks
// use it; the game's labels are the UI controls. The text is rendered once per change, at the
// size it is shown on screen, and drawn from a cached texture.
#include <memory>
#include <string>

#include "engine/core/layout.h"
#include "engine/core/node2d.h"

namespace eng {

class PixelTexture;

class PlainText : public Node2D {
public:
    explicit PlainText(std::string name = "PlainText");
    ~PlainText() override;

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    double font_size() const { return font_size_; }
    void set_font_size(double size);
    const Color& color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    // Renders now (at the given output scale) if the text, size or scale changed; counts renders.
    void refresh(double output_scale);
    int render_count() const { return renders_; }
    // The size of the rendered line in canvas units (0 before the first render).
    Vec2 text_size() const { return size_; }

    void draw(DrawContext& context) override;
    // The table of PlainText: text, font_size, color.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    std::string text_;
    double font_size_ = 20;
    Color color_{1, 1, 1, 1};
    std::unique_ptr<PixelTexture> texture_;
    double rendered_scale_ = 0;
    bool dirty_ = true;
    Vec2 size_;
    int renders_ = 0;
};

// Registers PlainText (text, font_size, color).
void register_plain_text(LayoutRegistry& registry);

}  // namespace eng
