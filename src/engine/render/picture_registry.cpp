// Layout registration of the picture node types and their properties.
#include "engine/render/picture_nodes.h"
#include "engine/ui/texture_button.h"

namespace eng {
namespace {

// A property that goes straight to the node's set_property after reading the layout value.
PropertySetter generic(const std::string& name) {
    // The lambda keeps its own copy of the name, because the registry calls it after this function
    // has returned. It gives false both when the layout value can't be read as a property value
    // and when the node's set_property turns it down, so the caller can't tell the two apart. The
    // layout context is ignored, so a property that needs paths resolved or errors logged has a
    // setter of its own below.
    return [name](Node& n, const LayoutValue& v, LayoutContext&) {
        PropertyValue pv;
        if (!read_property_value(v, pv)) return false;
        // Integers in a layout are reals to the nodes.
        return n.set_property(name, pv);
    };
}

// The match is exact and case-sensitive: "keep" gives StretchMode::keep, while "Keep" or an empty
// string gives nullopt. The stretch_mode setters below turn nullopt into false and leave the
// node's mode as it was.
std::optional<StretchMode> stretch_from_name(const std::string& s) {
    if (s == "scale") return StretchMode::scale;
    if (s == "keep") return StretchMode::keep;
    if (s == "keep_centered") return StretchMode::keep_centered;
    if (s == "keep_aspect_centered") return StretchMode::keep_aspect_centered;
    return std::nullopt;
}

}  // namespace

// Each name goes unchanged to the node's set_property, so an entry here works only if the node
// class of that type answers to the same spelling.
void register_effect_properties(LayoutRegistry& registry, const std::string& type) {
    for (const char* p : {"outline_color", "outline_width", "outline", "outline_on_hover", "wobble",
                          "wobble_amplitude", "wobble_speed", "black_tint"})
        registry.register_property(type, p, generic(p));
}

void register_picture_nodes(LayoutRegistry& registry) {
    registry.register_type("Sprite", "Node2D", [] { return std::make_unique<Sprite>(); });
    // A picture value needs the layout context to find its file, hence no generic setter. The
    // result has two parts: ok says whether the value could be used at all, and pic may still be
    // null when the file is missing. In that case the path is set with a null picture and the
    // setter returns true.
    registry.register_property<Sprite>("Sprite", "texture",
                                       [](Sprite& s, const LayoutValue& v, LayoutContext& ctx) {
                                           bool ok = false;
                                           auto pic = layout_picture(v, ctx, ok);
                                           // The string is taken from the value only once ok is
                                           // true, so layout_picture must leave ok false for a
                                           // value that isn't a string.
                                           if (ok) s.set_texture(pic, v.get<std::string>());
                                           return ok;
                                       });
    registry.register_property("Sprite", "centered", generic("centered"));
    registry.register_property("Sprite", "size", generic("size"));
    register_effect_properties(registry, "Sprite");

    registry.register_type("TextureRect", "Control", [] { return std::make_unique<TextureRect>(); });
    registry.register_property<TextureRect>("TextureRect", "texture",
                                            [](TextureRect& t, const LayoutValue& v, LayoutContext& ctx) {
                                                bool ok = false;
                                                auto pic = layout_picture(v, ctx, ok);
                                                if (ok) t.set_texture(pic, v.get<std::string>());
                                                return ok;
                                            });
    // An unknown mode name returns false without touching the rectangle's current mode.
    registry.register_property<TextureRect>("TextureRect", "stretch_mode",
                                            [](TextureRect& t, const LayoutValue& v, LayoutContext&) {
                                                if (!v.is_string()) return false;
                                                auto m = stretch_from_name(v.get<std::string>());
                                                if (m) t.set_stretch_mode(*m);
                                                return m.has_value();
                                            });
    register_effect_properties(registry, "TextureRect");

    registry.register_type("TextureButton", "Control", [] { return std::make_unique<TextureButton>(); });
    // The number of passes and the cast tie this loop to the values 0 to 3 of
    // TextureButton::State. A state added to the enum gets no layout property until the bound is
    // raised.
    for (int i = 0; i < 4; ++i) {
        const auto state = TextureButton::State(i);
        registry.register_property<TextureButton>(
            "TextureButton", texture_property_name(state),
            [state](TextureButton& b, const LayoutValue& v, LayoutContext& ctx) {
                bool ok = false;
                auto pic = layout_picture(v, ctx, ok);
                if (ok) b.set_texture(state, pic, v.get<std::string>());
                return ok;
            });
    }
    registry.register_property<TextureButton>(
        "TextureButton", "texture_click_mask",
        [](TextureButton& b, const LayoutValue& v, LayoutContext& ctx) {
            // False is kept for a value of the wrong type. An empty path is accepted and leaves
            // the mask alone, and a file that can't be loaded is logged but still counts as
            // handled.
            if (!v.is_string()) return false;
            const std::string path = v.get<std::string>();
            if (path.empty()) return true;
            if (!b.set_click_mask_picture(resolve_layout_path(path, ctx), path))
                ctx.error("missing picture '" + path +
                          "'");  // the button keeps reacting on its whole rectangle
            return true;
        });
    registry.register_property<TextureButton>("TextureButton", "stretch_mode",
                                              [](TextureButton& b, const LayoutValue& v, LayoutContext&) {
                                                  if (!v.is_string()) return false;
                                                  auto m = stretch_from_name(v.get<std::string>());
                                                  if (m) b.set_stretch_mode(*m);
                                                  return m.has_value();
                                              });
    registry.register_property("TextureButton", "disabled", generic("disabled"));
    register_effect_properties(registry, "TextureButton");
}

}  // namespace eng
