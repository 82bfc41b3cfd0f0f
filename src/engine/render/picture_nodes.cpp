/*
 * Turns picture paths into textures and draws them on Sprite and TextureRect nodes, with an
 * optional outline, black tint and wobble. A path set from code is resolved through the node's
 * tree and a miss is logged, while one read from a layout is resolved through the LayoutContext
 * and a miss is reported there. Both routes end in the set_texture() overload that takes a ready
 * picture or in the same two fields. At draw time each node works out its picture_rect() and hands
 * it to draw_picture(), which applies the shared PictureEffects. The property tables tie these
 * setters and getters to names.
 */
#include "engine/render/picture_nodes.h"

#include <cmath>
#include <vector>

#include "engine/core/asset_paths.h"
#include "engine/core/layout.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/value.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

// A node in a tree uses the root its layouts use, so a relative path means the same file from code
// as from a layout. Outside a tree the built-in asset folder stands in, so a relative path set
// before the node is attached may resolve elsewhere.
std::filesystem::path asset_root_of(const Node& n) {
    if (SceneTree* t = n.tree()) return t->layouts().root_dir();
    return default_asset_root();
}

// Loads a picture for code that sets one; logs once naming the node on a miss.
std::shared_ptr<Picture> code_picture(const Node& n, const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_relative()) p = asset_root_of(n) / p;
    auto pic = load_picture_texture(KnownPictures::of(n), p);
    if (!pic) log_error("missing picture '" + path + "' for " + n.path());
    return pic;
}

template <typename T>
const T* as(const PropertyValue& v) {
    // Null when the value holds another type: nothing is converted, so callers treat a mismatch as
    // a refusal.
    return std::get_if<T>(&v);
}

// The angle in radians, with speed in turns per second: 0.5 after 1 s gives pi. It depends on tree
// time alone, so nodes of one tree with equal speeds sway in step; without a tree the phase stays
// 0 and the picture is bent but still.
double wobble_phase(const Node& n, double speed) {
    const double t = n.tree() ? seconds_from_ticks(n.tree()->time()) : 0.0;
    return 2 * M_PI * speed * t;
}

}  // namespace

std::filesystem::path default_asset_root() {
    return AssetPaths::built_in().assets;
}

std::filesystem::path resolve_layout_path(const std::string& path, const LayoutContext& ctx) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return p;
    const std::filesystem::path root = ctx.layouts ? ctx.layouts->root_dir() : default_asset_root();
    // Only a leading "./" or "../" is relative to the layout file; other relative paths start at
    // the root. With root /r and file ui/menu, "../a.png" becomes /r/a.png, whereas "a.png" is
    // /r/a.png from a layout in any folder.
    if (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0) {
        std::filesystem::path file(ctx.file);
        if (file.is_relative()) file = root / file;
        // Normalised as text alone, without asking the disk, so the same picture reached from
        // different layouts gets one spelling.
        return (file.parent_path() / p).lexically_normal();
    }
    return root / p;
}

std::string resolve_layout_file(const std::string& path, const LayoutContext& ctx) {
    // Most layout pictures are plain paths under the asset folder: joined as text, which is what the
    // path operator gives, without parsing either side into parts.
    if (path.empty() || path.front() == '/' || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0)
        return resolve_layout_path(path, ctx).string();
    // A named local, because root below refers to its text until the function returns.
    const std::filesystem::path fallback = ctx.layouts ? std::filesystem::path() : default_asset_root();
    const std::string& root = (ctx.layouts ? ctx.layouts->root_dir() : fallback).native();
    // Joining to an empty root gives the path itself; this must also come before root.back(),
    // which needs a character to read.
    if (root.empty()) return path;
    std::string file;
    file.reserve(root.size() + 1 + path.size());
    file += root;
    if (root.back() != '/') file += '/';
    file += path;
    return file;
}

// shape_ok tells a value of the wrong type from a picture that is absent: empty text and a missing
// file both return null with shape_ok true, so the caller still records the path. Only the missing
// file is reported.
std::shared_ptr<Picture> layout_picture(const LayoutValue& value, LayoutContext& ctx, bool& shape_ok) {
    shape_ok = value.is_text();
    if (!shape_ok) return nullptr;
    const std::string& path = value.as_text();
    if (path.empty()) return nullptr;
    auto pic =
        load_picture_file(ctx.layouts ? ctx.layouts->pictures() : nullptr, resolve_layout_file(path, ctx));
    if (!pic) ctx.error("missing picture '" + path + "'");
    return pic;
}

void draw_picture(DrawContext& context, const Node2D& node, const Texture& texture, const Rect2& dest,
                  const PictureEffects& effects, bool hovered) {
    const Transform2D xf = node.global_transform();
    Color mod = node.global_modulate();
    if (mod.a <= 0) {
        // Nothing shows, but the renderer still prepares the raster (and draws nothing), so a part
        // that waits faded out (a closed panel) appears without a stall when it fades in.
        context.draw_texture(texture, Rect2(), dest, xf, mod, node.flip_h());
        return;
    }
    const bool flip = node.flip_h();
    // Drawn before the picture so that the picture covers its inner part. It uses the unbent
    // rectangle even when the picture wobbles.
    if ((effects.outline || (effects.outline_on_hover && hovered)) && effects.outline_width > 0) {
        // Only Renderer offers draw_outline(); any other DrawContext gets the picture without its
        // outline.
        if (auto* r = dynamic_cast<Renderer*>(&context)) {
            Color oc = effects.outline_color;
            // The outline fades together with the node.
            oc.a *= mod.a;
            r->draw_outline(texture, dest, xf, oc, effects.outline_width, flip);
        }
    }
    // Black keeps the alpha, leaving a silhouette that fades as before. The outline has already
    // been drawn by now, so it keeps its own colour.
    if (effects.black_tint) mod = Color(0, 0, 0, mod.a);
    if (!effects.wobble || effects.wobble_amplitude == 0) {
        context.draw_texture(texture, Rect2(), dest, xf, mod, flip);
        return;
    }
    // A grid of vertices pushed along two slow waves; the edges move as much as the middle so the
    // picture sways as a whole.
    constexpr int N = 8;
    const double phase = wobble_phase(node, effects.wobble_speed);
    std::vector<Vertex> verts;
    // 8 cells a side need 9 vertices a side, 81 in all.
    verts.reserve(size_t{N + 1} * (N + 1));
    for (int j = 0; j <= N; ++j) {
        for (int i = 0; i <= N; ++i) {
            const double u = double(i) / N, v = double(j) / N;
            // dx depends on the row alone and dy on the column alone, so each row slides sideways
            // as one. At phase 0 with amplitude 4, row 2 (v = 0.25) moves 4 right and column 2
            // moves 2 down. The picture can therefore leave dest by the amplitude sideways and by
            // half of it vertically.
            const double dx = effects.wobble_amplitude * std::sin(phase + v * 2 * M_PI);
            const double dy = 0.5 * effects.wobble_amplitude * std::sin(phase * 0.8 + u * 2 * M_PI);
            Vertex vx;
            vx.position = {dest.position.x + u * dest.size.x + dx, dest.position.y + v * dest.size.y + dy};
            // Mirrors what is sampled, not where it lands, so the sway is the same for a flipped
            // picture.
            vx.uv = {flip ? 1 - u : u, v};
            verts.push_back(vx);
        }
    }
    std::vector<int> idx;
    idx.reserve(size_t{N} * N * 6);
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) {
            // Corners of one cell in the row-by-row vertex order. The first cell has a = 0, b = 1,
            // c = 9, d = 10, giving triangles 0-1-10 and 0-10-9 that share the diagonal a-d.
            const int a = j * (N + 1) + i, b = a + 1, c = a + N + 1, d = c + 1;
            idx.insert(idx.end(), {a, b, d, a, d, c});
        }
    context.draw_geometry(&texture, verts, idx, xf, mod);
}

// Each match assigns and returns true through the comma operator. A known name with a value of the
// wrong type falls through to the final false, just like an unknown name, and changes nothing.
bool set_effect_property(PictureEffects& e, std::string_view name, const PropertyValue& value) {
    if (name == "outline_color") {
        if (const auto* c = as<Color>(value)) return e.outline_color = *c, true;
    } else if (name == "outline_width") {
        // A negative width becomes 0, which draw_picture() takes as no outline.
        if (const auto* d = as<double>(value)) return e.outline_width = std::max(0.0, *d), true;
    } else if (name == "outline") {
        if (const auto* b = as<bool>(value)) return e.outline = *b, true;
    } else if (name == "outline_on_hover") {
        if (const auto* b = as<bool>(value)) return e.outline_on_hover = *b, true;
    } else if (name == "wobble") {
        if (const auto* b = as<bool>(value)) return e.wobble = *b, true;
    } else if (name == "wobble_amplitude") {
        if (const auto* d = as<double>(value)) return e.wobble_amplitude = *d, true;
    } else if (name == "wobble_speed") {
        if (const auto* d = as<double>(value)) return e.wobble_speed = *d, true;
    } else if (name == "black_tint") {
        if (const auto* b = as<bool>(value)) return e.black_tint = *b, true;
    }
    return false;
}

// Must know the same names as set_effect_property(); an unknown one gives a default-constructed
// value.
PropertyValue get_effect_property(const PictureEffects& e, std::string_view name) {
    if (name == "outline_color") return e.outline_color;
    if (name == "outline_width") return e.outline_width;
    if (name == "outline") return e.outline;
    if (name == "outline_on_hover") return e.outline_on_hover;
    if (name == "wobble") return e.wobble;
    if (name == "wobble_amplitude") return e.wobble_amplitude;
    if (name == "wobble_speed") return e.wobble_speed;
    if (name == "black_tint") return e.black_tint;
    return {};
}

// The match is exact, case included. Keep it in step with stretch_mode_name(), its inverse, or a
// mode read from the property could not be set back.
std::optional<StretchMode> stretch_from_name(std::string_view s) {
    if (s == "scale") return StretchMode::scale;
    if (s == "keep") return StretchMode::keep;
    if (s == "keep_centered") return StretchMode::keep_centered;
    if (s == "keep_aspect_centered") return StretchMode::keep_aspect_centered;
    return std::nullopt;
}

std::string_view stretch_mode_name(StretchMode mode) {
    switch (mode) {
        case StretchMode::scale:
            return "scale";
        case StretchMode::keep:
            return "keep";
        case StretchMode::keep_centered:
            return "keep_centered";
        case StretchMode::keep_aspect_centered:
            return "keep_aspect_centered";
    }
    return "scale";
}

// --- Sprite ---

Sprite::Sprite(std::string name) : Node2D(std::move(name)) {}

// The path is kept even when loading fails, so the property reads back what was asked, but the
// former picture is gone. An empty path clears the picture and counts as success.
bool Sprite::set_texture(const std::string& path) {
    texture_path_ = path;
    texture_ = path.empty() ? nullptr : code_picture(*this, path);
    return path.empty() || texture_ != nullptr;
}

// Nothing is loaded here: the path is only recorded for reading back, and a null texture is
// accepted.
void Sprite::set_texture(std::shared_ptr<Texture> texture, std::string path) {
    texture_ = std::move(texture);
    texture_path_ = std::move(path);
}

Vec2 Sprite::draw_size() const {
    // Both sides must be positive for the set size to count: (100, 0) on a 64x32 picture still
    // draws 64x32.
    if (size_.x > 0 && size_.y > 0) return size_;
    if (!texture_) return {};
    return {double(texture_->width()), double(texture_->height())};
}

Rect2 Sprite::picture_rect() const {
    const Vec2 s = draw_size();
    // A centred 64x32 picture starts at (-32, -16) from the node; the offset is then added in
    // either case.
    const Vec2 origin = centered_ ? s * -0.5 : Vec2{};
    return Rect2(origin + offset(), s);
}

void Sprite::draw(DrawContext& context) {
    if (!texture_) return;
    // Hover is passed as false, so outline_on_hover has no effect on a sprite.
    draw_picture(context, *this, *texture_, picture_rect(), effects_, false);
}

const PropertyTable& Sprite::property_table() {
    static const PropertyTable table = [] {
        PropertyTable t("Sprite", &Node2D::property_table());
        t.add<Sprite>(
             "texture", PropertyType::picture, "\"\"", "a picture file (a missing one is an error)",
             [](const Sprite& s) -> PropertyValue { return s.texture_path_; },
             [](Sprite& s, const PropertyValue& v) {
                 const auto* p = std::get_if<std::string>(&v);
                 // True for any text, even when the picture is missing: the result tells whether
                 // the type fitted, and code_picture() logs the miss.
                 return p && (s.set_texture(*p), true);
             })
            .read_layout = [](Node& n, const Value& v, LayoutContext& ctx) {
            bool ok = false;
            auto pic = layout_picture(v, ctx, ok);
            // Only after ok is the value known to be text, which as_text() relies on. The picture
            // is already loaded, so this overload avoids a second load and a second error.
            if (ok) static_cast<Sprite&>(n).set_texture(pic, v.as_text());
            return ok;
        };
        t.add<Sprite>(
            "centered", PropertyType::boolean, "true", "centred on its node, else its top-left corner there",
            [](const Sprite& s) -> PropertyValue { return s.centered_; },
            [](Sprite& s, const PropertyValue& v) {
                const auto* b = std::get_if<bool>(&v);
                return b && (s.centered_ = *b, true);
            });
        // Reads back draw_size(), so an unset size shows the picture's own; writing a side of 0 or
        // less returns to that.
        t.add<Sprite>(
            "size", PropertyType::vec2, "", "drawn size; unset: the picture's own",
            [](const Sprite& s) -> PropertyValue { return s.draw_size(); },
            [](Sprite& s, const PropertyValue& v) {
                const auto* p = std::get_if<Vec2>(&v);
                return p && (s.size_ = *p, true);
            });
        add_effect_properties(t, &Sprite::effects_);
        return t;
    }();
    return table;
}

// --- TextureRect ---

TextureRect::TextureRect(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::pass);
}

bool TextureRect::set_texture(const std::string& path) {
    texture_path_ = path;
    // Goes through the other overload so that the control's size follows the new picture.
    set_texture(path.empty() ? nullptr : code_picture(*this, path), path);
    return path.empty() || texture_ != nullptr;
}

void TextureRect::set_texture(std::shared_ptr<Texture> texture, std::string path) {
    texture_ = std::move(texture);
    texture_path_ = std::move(path);
    // The base setter is called by name because TextureRect::set_size() would mark the size as
    // chosen and stop it following later pictures. Clearing the picture leaves the size as it was.
    if (!size_set_ && texture_) Control::set_size({double(texture_->width()), double(texture_->height())});
}

// From the first call on, a change of picture no longer resizes the control.
void TextureRect::set_size(Vec2 s) {
    size_set_ = true;
    Control::set_size(s);
}

Rect2 TextureRect::picture_rect() const {
    const Vec2 box = size();
    if (!texture_) return Rect2(offset(), box);
    const Vec2 own{double(texture_->width()), double(texture_->height())};
    switch (stretch_) {
        case StretchMode::scale:
            return Rect2(offset(), box);
        case StretchMode::keep:
            return Rect2(offset(), own);
        case StretchMode::keep_centered:
            // A picture larger than its box gets a negative shift and sticks out equally on both
            // sides; it is not cut here.
            return Rect2(offset() + (box - own) * 0.5, own);
        case StretchMode::keep_aspect_centered: {
            // The smaller ratio makes the whole picture fit: a 50x50 picture in a 200x100 box has
            // k = min(4, 2) = 2, so it is 100x100, placed 50 from the left.
            const double k = std::min(box.x / own.x, box.y / own.y);
            const Vec2 s = own * k;
            return Rect2(offset() + (box - s) * 0.5, s);
        }
    }
    return Rect2(offset(), box);
}

void TextureRect::draw(DrawContext& context) {
    if (!texture_) return;
    draw_picture(context, *this, *texture_, picture_rect(), effects_, is_hovered());
}

const PropertyTable& TextureRect::property_table() {
    static const PropertyTable table = [] {
        PropertyTable t("TextureRect", &Control::property_table());
        t.add<TextureRect>(
             "texture", PropertyType::picture, "\"\"", "a picture file (a missing one is an error)",
             [](const TextureRect& r) -> PropertyValue { return r.texture_path_; },
             [](TextureRect& r, const PropertyValue& v) {
                 const auto* p = std::get_if<std::string>(&v);
                 return p && (r.set_texture(*p), true);
             })
            .read_layout = [](Node& n, const Value& v, LayoutContext& ctx) {
            bool ok = false;
            auto pic = layout_picture(v, ctx, ok);
            if (ok) static_cast<TextureRect&>(n).set_texture(pic, v.as_text());
            return ok;
        };
        t.add<TextureRect>(
            "stretch_mode", PropertyType::choice, "\"scale\"",
            "`scale`, `keep`, `keep_centered` or `keep_aspect_centered`",
            [](const TextureRect& r) -> PropertyValue {
                return std::string(stretch_mode_name(r.stretch_mode()));
            },
            [](TextureRect& r, const PropertyValue& v) {
                const auto* s = std::get_if<std::string>(&v);
                // Text that names no mode is refused like a value that is not text, and the
                // present mode stays.
                const auto m = s ? stretch_from_name(*s) : std::nullopt;
                if (m) r.set_stretch_mode(*m);
                return m.has_value();
            });
        add_effect_properties(t, &TextureRect::effects_);
        return t;
    }();
    return table;
}

}  // namespace eng
