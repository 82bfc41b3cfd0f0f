/*
 * Connects layout files to the media nodes: it registers a factory under each type name and turns
 * layout values into generic property values. Both functions keep no state of their own; the
 * registrations live in the registry passed in.
 */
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

// A list's length decides its type: [10, 20] is a vector, [1, 0, 0] an opaque colour, and a fourth
// number is the alpha. One element that is not a number makes the whole list yield an empty value.
PropertyValue property_from_layout(const LayoutValue& v) {
    if (v.is_text()) return v.as_text();
    if (v.is_bool()) return v.as_bool();
    if (v.is_number()) return v.as_real();
    const ValueList* l = v.list();
    if (l && l->size() == 2 && (*l)[0].is_number() && (*l)[1].is_number())
        return Vec2((*l)[0].as_real(), (*l)[1].as_real());
    if (l && (l->size() == 3 || l->size() == 4)) {
        for (const auto& e : *l)
            if (!e.is_number()) return {};
        return Color((*l)[0].as_real(), (*l)[1].as_real(), (*l)[2].as_real(),
                     l->size() == 4 ? (*l)[3].as_real() : 1.0);
    }
    return {};
}

namespace {

// T must be constructible without arguments, so each new node starts with its class's default
// name.
template <typename T>
void type(LayoutRegistry& r, const char* name, const char* base) {
    r.register_type(name, base, [] { return std::make_unique<T>(); });
}

}  // namespace

void register_media_types(LayoutRegistry& r) {
    type<Label>(r, "Label", "Control");
    type<RichTextLabel>(r, "RichTextLabel", "Label");

    type<Button>(r, "Button", "Control");
    type<OptionButton>(r, "OptionButton", "Button");

    // Range has no entry here, so both name Control as their base; min_value, value and the like
    // reach them through their chained property tables.
    type<ProgressBar>(r, "ProgressBar", "Control");
    type<HSlider>(r, "HSlider", "Control");

    type<LineEdit>(r, "LineEdit", "Control");
    type<TextEdit>(r, "TextEdit", "Control");

    type<HBox>(r, "HBox", "Control");
    type<VBox>(r, "VBox", "Control");
    type<Grid>(r, "Grid", "Control");
    type<ScrollContainer>(r, "ScrollContainer", "Control");
    type<Panel>(r, "Panel", "Control");
    type<ColorRect>(r, "ColorRect", "Control");

    type<Camera>(r, "Camera", "Node2D");

    r.register_type("AudioStreamPlayer", "Node", [] { return std::make_unique<audio::AudioStreamPlayer>(); });
    r.register_type("VideoPlayer", "Control", [] { return std::make_unique<video::VideoPlayer>(); });
}

}  // namespace eng::ui
