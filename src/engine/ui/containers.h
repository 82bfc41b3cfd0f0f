#pragma once
// Containers and plain boxes: HBox and VBox line their visible control children up with a gap, Grid
// puts them in columns, Panel and ColorRect are filled rectangles, ScrollContainer scrolls its first
// control child by wheel and by dragging its bars. Containers place children as they become ready and
// again in the frame after a child comes, goes, is shown, hidden or resized, or the container's size or
// settings change, so headless tests see the same positions as a drawn screen.
#include <string>

#include "engine/core/control.h"

namespace eng::ui {

class Container : public Control {
public:
    using Control::Control;
    // Places the children now.
    virtual void arrange() {}
    // A child came, went, moved, was shown, hidden or resized: place them again this frame.
    void on_children_changed() override { arrange_pending_ = true; }
    void set_size(Vec2 s) override;

protected:
    // A setting of the layout changed: place the children again this frame.
    void rearrange() { arrange_pending_ = true; }
    void ready() override;
    void process(double) override;

private:
    bool arrange_pending_ = true;
};

class BoxContainer : public Container {
public:
    BoxContainer(std::string name, bool vertical);
    void set_separation(double s) { separation_ = s, rearrange(); }
    double separation() const { return separation_; }
    // Grow the box to hold its children (default on).
    void set_fit(bool fit) { fit_ = fit, rearrange(); }
    void arrange() override;
    // The table of HBox and VBox: separation, fit.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    bool vertical_;
    double separation_ = 4.0;
    bool fit_ = true;
};

class HBox : public BoxContainer {
public:
    explicit HBox(std::string name = "HBox") : BoxContainer(std::move(name), false) {}
};

class VBox : public BoxContainer {
public:
    explicit VBox(std::string name = "VBox") : BoxContainer(std::move(name), true) {}
};

class Grid : public Container {
public:
    explicit Grid(std::string name = "Grid");
    void set_columns(int c) { columns_ = c < 1 ? 1 : c, rearrange(); }
    int columns() const { return columns_; }
    void set_h_separation(double s) { h_sep_ = s, rearrange(); }
    void set_v_separation(double s) { v_sep_ = s, rearrange(); }
    // Cells take the widest child of their column and the tallest of their row; the grid fits them.
    void arrange() override;
    // The table of Grid: columns and separations.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    int columns_ = 1;
    double h_sep_ = 4.0;
    double v_sep_ = 4.0;
};

class ColorRect : public Control {
public:
    explicit ColorRect(std::string name = "ColorRect");
    void set_color(const Color& c) { color_ = c; }
    const Color& color() const { return color_; }
    void draw(DrawContext& context) override;
    // The table of ColorRect: color.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    Color color_{1, 1, 1, 1};
};

class Panel : public Control {
public:
    explicit Panel(std::string name = "Panel");
    // A colour or border set in code or a layout draws the panel plainly; untouched, it is drawn from
    // the UI art's panel picture when there is one.
    void set_color(const Color& c) { color_ = c, styled_ = true; }
    void set_border_color(const Color& c) { border_ = c, styled_ = true; }
    void set_border_width(double w) { border_width_ = w, styled_ = true; }
    void draw(DrawContext& context) override;
    // The table of Panel: color, border_color, border_width.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    Color color_;
    Color border_;
    double border_width_ = 1.0;
    bool styled_ = false;
};

class ScrollContainer : public Container {
public:
    explicit ScrollContainer(std::string name = "ScrollContainer");
    // The scrolled child: the first control child.
    Control* content() const;
    Vec2 scroll() const { return scroll_; }
    // Scrolls to an offset, clamped to the content.
    void set_scroll(Vec2 s);
    Vec2 max_scroll() const;
    void set_horizontal(bool on) { horizontal_ = on, rearrange(); }
    void set_wheel_step(double px) { wheel_step_ = px; }

    void arrange() override;
    void gui_input(const InputEvent& event) override;
    void draw(DrawContext& context) override;
    // The content shows and takes the pointer only inside the container's rectangle.
    bool clips_contents() const override { return true; }
    // The table of ScrollContainer: scroll_x, scroll_y, wheel_step, horizontal.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    static constexpr double BAR = 10.0;
    // The vertical bar's thumb in local units (empty when nothing scrolls).
    Rect2 v_thumb() const;
    Rect2 h_thumb() const;
    Vec2 scroll_;
    bool horizontal_ = false;
    double wheel_step_ = 40.0;
    int dragging_ = 0;  // 1 vertical bar, 2 horizontal bar
    Vec2 drag_from_;
};

}  // namespace eng::ui
