#pragma once
// Drawn pictures: Sprite (a picture centred on its node), TextureRect (a picture filling a control's
// rectangle), with the effects the game lays on pictures: an outline (always or on hover), a wobble
// and a black tint for silhouettes.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/control.h"
#include "engine/core/layout.h"
#include "engine/core/node2d.h"
#include "engine/core/property.h"
#include "engine/render/textures.h"

namespace eng {

enum class StretchMode { scale, keep, keep_centered, keep_aspect_centered };

struct PictureEffects {
    Color outline_color{1, 1, 1, 1};
    double outline_width = 0;       // canvas units; 0 = no outline
    bool outline = false;           // drawn all the time
    bool outline_on_hover = false;  // drawn while the pointer is over the part (controls)
    bool wobble = false;
    double wobble_amplitude = 3;  // canvas units
    double wobble_speed = 1;      // waves per second
    bool black_tint = false;      // drawn black, keeping its alpha (silhouettes)
};

// The folder relative picture paths are read from when a node is not in a tree: the built-in
// assets folder (a node in a tree reads from its tree's layout folder, which the app sets).
std::filesystem::path default_asset_root();

// Resolves a picture path written in a layout: absolute as is; "./" and "../" from the layout
// file's folder; anything else from the asset folder.
std::filesystem::path resolve_layout_path(const std::string& path, const LayoutContext& ctx);
// The same as text, joined without parsing the path for the usual paths under the asset folder.
std::string resolve_layout_file(const std::string& path, const LayoutContext& ctx);

// Loads a picture named in a layout; logs "missing picture ..." naming the layout and node on a miss
// (once) and returns nullptr, so the part draws nothing.
std::shared_ptr<Picture> layout_picture(const LayoutValue& value, LayoutContext& ctx, bool& shape_ok);

// Draws a picture over `dest` (local units of `node`) with its effects.
void draw_picture(DrawContext& context, const Node2D& node, const Texture& texture, const Rect2& dest,
                  const PictureEffects& effects, bool hovered);

// Reads and sets the effect properties shared by picture nodes; false when `name` is not one.
bool set_effect_property(PictureEffects& e, std::string_view name, const PropertyValue& value);
PropertyValue get_effect_property(const PictureEffects& e, std::string_view name);

// Adds the effect properties (outline, wobble, black tint) of the picture node class T to its table.
template <typename T>
void add_effect_properties(PropertyTable& t, PictureEffects T::*effects) {
    struct Entry {
        const char* name;
        PropertyType type;
        const char* default_text;
        const char* summary;
    };
    constexpr Entry ENTRIES[] = {
        {"outline_color", PropertyType::color, "", "the outline's colour"},
        {"outline_width", PropertyType::number, "0", "canvas units; 0 = no outline"},
        {"outline", PropertyType::boolean, "false", "the outline drawn all the time"},
        {"outline_on_hover", PropertyType::boolean, "false",
         "the outline drawn while the pointer is over it"},
        {"wobble", PropertyType::boolean, "false", "a gentle wave"},
        {"wobble_amplitude", PropertyType::number, "3", "canvas units"},
        {"wobble_speed", PropertyType::number, "1", "waves a second"},
        {"black_tint", PropertyType::boolean, "false", "drawn black, keeping its alpha (silhouettes)"},
    };
    for (const Entry& e : ENTRIES) {
        const std::string name = e.name;
        t.add<T>(
            e.name, e.type, e.default_text, e.summary,
            [effects, name](const T& n) { return get_effect_property(n.*effects, name); },
            [effects, name](T& n, const PropertyValue& v) {
                return set_effect_property(n.*effects, name, v);
            });
    }
}

// A stretch mode by its layout name ("scale", "keep", "keep_centered", "keep_aspect_centered").
std::optional<StretchMode> stretch_from_name(std::string_view s);
// The layout name of a stretch mode.
std::string_view stretch_mode_name(StretchMode mode);

// A picture centred on its node (or with its top-left on it when not centred).
class Sprite : public Node2D {
public:
    explicit Sprite(std::string name = "Sprite");

    // Sets the picture from a file (relative to the asset folder); false and one logged error when it
    // cannot be read. An empty path removes the picture.
    bool set_texture(const std::string& path);
    void set_texture(std::shared_ptr<Texture> texture, std::string path = {});
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::string& texture_path() const { return texture_path_; }
    bool centered() const { return centered_; }
    void set_centered(bool c) { centered_ = c; }
    // Size drawn in local units: `size` when set, else the picture's own size.
    Vec2 draw_size() const;
    void set_size(Vec2 s) { size_ = s; }
    // The local rectangle the picture covers.
    Rect2 picture_rect() const;
    PictureEffects& effects() { return effects_; }

    void draw(DrawContext& context) override;
    // The table of Sprite: texture, centered, size and the effects.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    std::shared_ptr<Texture> texture_;
    std::string texture_path_;
    bool centered_ = true;
    Vec2 size_;
    PictureEffects effects_;
};

// A picture in a control's rectangle. Without a size it takes the picture's own size.
class TextureRect : public Control {
public:
    explicit TextureRect(std::string name = "TextureRect");

    bool set_texture(const std::string& path);
    void set_texture(std::shared_ptr<Texture> texture, std::string path = {});
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    StretchMode stretch_mode() const { return stretch_; }
    void set_stretch_mode(StretchMode m) { stretch_ = m; }
    void set_size(Vec2 s) override;
    PictureEffects& effects() { return effects_; }
    // Where the picture goes inside the rectangle for the stretch mode.
    Rect2 picture_rect() const;

    void draw(DrawContext& context) override;
    // The table of TextureRect: texture, stretch_mode and the effects.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    std::shared_ptr<Texture> texture_;
    std::string texture_path_;
    StretchMode stretch_ = StretchMode::scale;
    bool size_set_ = false;
    PictureEffects effects_;
};

// Registers Sprite, TextureRect and TextureButton with their layout properties.
void register_picture_nodes(LayoutRegistry& registry);

}  // namespace eng
