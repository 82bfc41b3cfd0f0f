#pragma once
// Tooltips: a control carries a Tooltip (a text, or a builder asked each time it shows), and the
// service "/Tooltips" shows it once the pointer has rested on that control for REST_SECONDS. The box
// stays inside the canvas, never covers the pointer and goes the moment the pointer leaves.
//
//   eng::ui::Tooltip::set(*button, {"Map", "M"});
//   eng::ui::Tooltip::set(*tile, [tile] { return eng::ui::TooltipContent{title_of(tile), ...}; });
//
// The service learns of hovers from the controls' own mouse_entered / mouse_exited, and of the
// pointer from the input events of "/Input", so it costs nothing while nothing is hovered.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/control.h"
#include "engine/core/node.h"
#include "engine/core/node2d.h"
#include "engine/ui/text_view.h"

namespace eng::ui {

// What a tooltip shows: a title line, an optional mark (a UI picture drawn before the title, such as
// a tier's mark) and further lines of plain text.
struct TooltipContent {
    std::string title;
    std::string text;
    std::string mark;  // name of a picture under art/ui, or empty
    bool operator==(const TooltipContent&) const = default;
};

using TooltipBuilder = std::function<TooltipContent()>;

// A control's tooltip, kept as the control's child named "Tooltip" (a plain node: not drawn, takes
// no input, ignored by containers).
class Tooltip : public Node {
public:
    static constexpr const char* NAME = "Tooltip";
    Tooltip() : Node(NAME) {}

    // Gives the control a fixed tooltip, replacing any it had.
    static Tooltip& set(Control& control, TooltipContent content);
    // Gives the control a tooltip built afresh each time it shows, replacing any it had.
    static Tooltip& set(Control& control, TooltipBuilder builder);
    // The control's tooltip, or nullptr.
    static Tooltip* of(const Control& control);

    // What it shows now (empty when its builder gives nothing).
    TooltipContent content() const;
    // The control that carries it (its parent), or nullptr.
    Control* owner() const;

    void enter_tree() override;

private:
    TooltipBuilder builder_;
    bool connected_ = false;
};

// The service that shows tooltips, drawn above every screen and overlay. Its process mode is
// `always`: pause menus and confirmation boxes get tooltips too.
class Tooltips : public Node2D {
public:
    static constexpr const char* NAME = "Tooltips";
    // How long the pointer rests on a control before its tooltip shows.
    static constexpr double REST_SECONDS = 0.5;
    // Pointer movement that does not count as leaving the rest (canvas units).
    static constexpr double REST_SLACK = 4.0;
    // The pointer's picture, from its hot spot down and right: the box never overlaps it.
    static constexpr Vec2 POINTER_SIZE{32, 32};

    Tooltips();
    ~Tooltips() override;

    // The service of the tree a node is in, or nullptr.
    static Tooltips* of(const Node& node);

    // Where a box of `size` goes for a pointer at `pointer`: below and right of the pointer's picture,
    // flipped above or to the left where it would leave `bounds`, always inside `bounds` when it fits,
    // and never over the pointer's rectangle.
    static Rect2 place(Vec2 pointer, Vec2 size, const Rect2& bounds);

    // The area tooltips stay inside (the canvas by default).
    void set_bounds(const Rect2& bounds) { bounds_ = bounds; }
    const Rect2& bounds() const { return bounds_; }

    // Whether a tooltip is up, its box on the canvas, what it shows and whose it is.
    bool showing() const { return showing_; }
    const Rect2& box() const { return box_; }
    const TooltipContent& shown() const { return shown_; }
    Control* source() const;
    // The pointer as last seen (canvas units).
    Vec2 pointer() const { return pointer_; }

    // From a Tooltip: the pointer entered or left its control.
    void hover_began(Tooltip& tooltip);
    void hover_ended(Tooltip& tooltip);
    // Takes the box down at once (a press, a change of screen); it shows again after another rest.
    void hide();

    void enter_tree() override;
    void process(double dt) override;
    void draw(DrawContext& context) override;

private:
    void on_input(const InputEvent& event);
    void show();
    Vec2 measure();

    Rect2 bounds_{0, 0, 1280, 720};
    Tooltip* current_ = nullptr;
    std::weak_ptr<void> current_alive_;
    double rested_ = 0;
    Vec2 rest_point_;
    Vec2 pointer_;
    bool showing_ = false;
    Rect2 box_;
    TooltipContent shown_;
    TextView title_view_{this};
    TextView body_view_{this};
    bool listening_ = false;
};

}  // namespace eng::ui
