#include "engine/ui/register_media.h"

#include "engine/audio/audio_stream_player.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/containers.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/option_button.h"
#include "engine/ui/range.h"
#include "engine/ui/text_edit.h"
#include "engine/video/video_player.h"

namespace eng::ui {

PropertyValue property_from_layout(const LayoutValue& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>();
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
        return Vec2(v[0].get<double>(), v[1].get<double>());
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        for (const auto& e : v)
            if (!e.is_number()) return {};
        return Color(v[0].get<double>(), v[1].get<double>(), v[2].get<double>(),
                     v.size() == 4 ? v[3].get<double>() : 1.0);
    }
    return {};
}

namespace {

// A layout property handled by the node's own set_property under the same name.
void forward(LayoutRegistry& r, const std::string& type, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        r.register_property(type, name,
                            [prop = std::string(name)](Node& n, const LayoutValue& v, LayoutContext&) {
                                const PropertyValue pv = property_from_layout(v);
                                if (std::holds_alternative<std::monostate>(pv)) return false;
                                return n.set_property(prop, pv);
                            });
    }
}

template <typename T>
void type(LayoutRegistry& r, const char* name, const char* base) {
    r.register_type(name, base, [] { return std::make_unique<T>(); });
}

}  // namespace

void register_media_types(LayoutRegistry& r) {
    type<Label>(r, "Label", "Control");
    forward(r, "Label", {"text", "font_size", "font_color", "align", "valign", "autowrap", "mono", "font"});
    type<RichTextLabel>(r, "RichTextLabel", "Label");
    forward(r, "RichTextLabel", {"visible_characters", "color_backing"});

    type<Button>(r, "Button", "Control");
    forward(r, "Button", {"text", "disabled", "font_size"});
    type<OptionButton>(r, "OptionButton", "Button");
    forward(r, "OptionButton", {"selected"});
    r.register_property<OptionButton>("OptionButton", "items",
                                      [](OptionButton& o, const LayoutValue& v, LayoutContext&) {
                                          if (!v.is_array()) return false;
                                          for (const auto& e : v)
                                              if (!e.is_string()) return false;
                                          o.clear();
                                          for (const auto& e : v) o.add_item(e.get<std::string>());
                                          return true;
                                      });

    for (const char* t : {"ProgressBar", "HSlider"})
        forward(r, t, {"min_value", "max_value", "step", "value"});
    type<ProgressBar>(r, "ProgressBar", "Control");
    forward(r, "ProgressBar", {"show_percentage", "fill_color", "background_color"});
    type<HSlider>(r, "HSlider", "Control");
    forward(r, "HSlider", {"editable"});

    type<LineEdit>(r, "LineEdit", "Control");
    forward(r, "LineEdit", {"text", "placeholder", "editable", "font_size", "max_length"});
    type<TextEdit>(r, "TextEdit", "Control");
    forward(r, "TextEdit", {"text", "editable", "font_size"});

    type<HBox>(r, "HBox", "Control");
    forward(r, "HBox", {"separation", "fit"});
    type<VBox>(r, "VBox", "Control");
    forward(r, "VBox", {"separation", "fit"});
    type<Grid>(r, "Grid", "Control");
    forward(r, "Grid", {"columns", "separation", "h_separation", "v_separation"});
    type<ScrollContainer>(r, "ScrollContainer", "Control");
    forward(r, "ScrollContainer", {"horizontal", "wheel_step", "scroll_y"});
    type<Panel>(r, "Panel", "Control");
    forward(r, "Panel", {"color", "border_color", "border_width"});
    type<ColorRect>(r, "ColorRect", "Control");
    forward(r, "ColorRect", {"color"});

    type<Camera>(r, "Camera", "Node2D");
    forward(r, "Camera", {"zoom", "center", "view_size"});

    r.register_type("AudioStreamPlayer", "Node", [] { return std::make_unique<audio::AudioStreamPlayer>(); });
    forward(r, "AudioStreamPlayer", {"stream", "bus", "volume_db", "loop", "music", "autoplay"});
    r.register_type("VideoPlayer", "Control", [] { return std::make_unique<video::VideoPlayer>(); });
    forward(r, "VideoPlayer", {"stream", "bus", "volume_db", "autoplay", "keep_aspect"});
}

}  // namespace eng::ui
