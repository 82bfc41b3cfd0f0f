#pragma once
// Drawn nodes: position, rotation (degrees), scale, modulate that multiplies down the tree, z-index,
// horizontal flip and a drawing offset.
#include <string>
#include <vector>

#include "engine/core/draw_context.h"
#include "engine/core/node.h"
#include "engine/core/property.h"

namespace eng {

class Node2D : public Node {
public:
    explicit Node2D(std::string name = "Node2D");

    Vec2 position() const { return position_; }
    void set_position(Vec2 p);
    double rotation() const { return rotation_; }  // degrees, clockwise on screen
    void set_rotation(double degrees);
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s);
    // Shift of the drawn content from the node's origin (the node's children are not shifted).
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 o) { offset_ = o; }
    // Mirrors the drawn content left-right (the node's children are not mirrored).
    bool flip_h() const { return flip_h_; }
    void set_flip_h(bool f);
    const Color& modulate() const { return modulate_; }
    void set_modulate(const Color& c) { modulate_ = c; }
    void set_alpha(double a) { modulate_.a = a; }
    // Drawing order among drawn nodes: higher is drawn later (on top).
    int z_index() const { return z_index_; }
    void set_z_index(int z);
    // When true (the default) z is added to the parent's effective z.
    bool z_as_relative() const { return z_as_relative_; }
    void set_z_as_relative(bool r);
    // The z used for ordering: summed with drawn ancestors while relative.
    int effective_z_index() const;

    // Translate * rotate * scale in the parent's coordinates.
    Transform2D local_transform() const { return Transform2D::from_parts(position_, rotation_, scale_); }
    // Local-to-canvas transform through every drawn ancestor (plain Nodes in between count as identity).
    // Kept between calls and worked out again only after this node or an ancestor moved or the node
    // changed parents.
    const Transform2D& global_transform() const;
    // The product of this node's and every drawn ancestor's modulate: a fading panel fades its children.
    Color global_modulate() const;
    // Position in canvas coordinates / setting it by canvas coordinates.
    Vec2 global_position() const { return global_transform().origin(); }
    void set_global_position(Vec2 p);
    // Canvas point to this node's local coordinates (the origin when the transform is singular).
    Vec2 to_local(Vec2 canvas_point) const;
    Vec2 to_global(Vec2 local_point) const { return global_transform().xform(local_point); }

    // Draws this node's own content (not its children); called by the platform's traversal with the
    // node's global transform and modulate at hand. The base draws nothing.
    virtual void draw(DrawContext& context) { (void)context; }

    // The table of Node2D: position, x, y, rotation, scale, offset, flip_h, modulate, alpha, z_index, ...
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    friend void invalidate_global_transforms(Node* n);
    // This node's transform changed: the kept transforms of its subtree are out of date.
    void transform_changed();

    mutable Transform2D global_;
    mutable bool global_dirty_ = true;  // when set, so is it on every drawn node below
    Vec2 position_;
    double rotation_ = 0.0;
    Vec2 scale_{1.0, 1.0};
    Vec2 offset_;
    Color modulate_;
    int z_index_ = 0;
    bool z_as_relative_ = true;
    bool flip_h_ = false;
};

// The nearest drawn ancestor (not counting n), or nullptr.
inline Node2D* drawn_parent(const Node* n) {
    for (Node* p = n->parent(); p; p = p->parent())
        if (p->is_drawn()) return static_cast<Node2D*>(p);
    return nullptr;
}

// Marks the kept canvas transforms of n (when drawn) and of every drawn node below it as out of date;
// the tree calls it when n changes parents.
void invalidate_global_transforms(Node* n);

// Fills `out` with the visible drawn nodes under root in drawing order: each child of root is a layer,
// in root's order; within a layer, by effective z-index, then tree order. A hidden node hides its
// subtree.
void collect_draw_order(Node* root, std::vector<Node2D*>& out);

}  // namespace eng
