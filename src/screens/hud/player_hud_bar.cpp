#include "screens/hud/player_hud_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/picture_nodes.h"
#include "engine/ui/register_media.h"
#include "engine/ui/render_support.h"

namespace orvane {

TextureProgressBar::TextureProgressBar(std::string name) : eng::ui::Range(std::move(name)) {
    set_step(0.0);
    set_mouse_filter(eng::MouseFilter::ignore);
}

void TextureProgressBar::draw(eng::DrawContext& context) {
    const eng::Transform2D t = global_transform();
    const eng::Color m = global_modulate();
    if (m.a <= 0) return;
    if (under_) context.draw_texture(*under_, eng::Rect2(), rect(), t, m);
    // The fill ends on a whole pixel of the output: a value creeping up draws the same frame until
    // the fill reaches the next pixel, so a slowly filling bar costs a frame now and then, not every
    // frame.
    const double px = eng::ui::raster_scale(context, t);
    double f = std::clamp(fraction(), 0.0, 1.0);
    if (size().x > 0 && px > 0) f = std::round(size().x * f * px) / (size().x * px);
    if (progress_ && f > 0) {
        const eng::Rect2 source(0, 0, progress_->width() * f, progress_->height());
        context.draw_texture(*progress_, source, eng::Rect2(0, 0, size().x * f, size().y), t, m);
    }
}

void register_texture_progress_bar(eng::LayoutRegistry& registry) {
    registry.register_type("TextureProgressBar", "Control",
                           [] { return std::make_unique<TextureProgressBar>(); });
    for (const char* prop : {"min_value", "max_value", "step", "value"}) {
        registry.register_property(
            "TextureProgressBar", prop,
            [p = std::string(prop)](eng::Node& n, const eng::LayoutValue& v, eng::LayoutContext&) {
                const eng::PropertyValue pv = eng::ui::property_from_layout(v);
                return !std::holds_alternative<std::monostate>(pv) && n.set_property(p, pv);
            });
    }
    const auto picture = [](bool under) {
        return [under](TextureProgressBar& bar, const eng::LayoutValue& v, eng::LayoutContext& ctx) {
            bool ok = false;
            auto pic = eng::layout_picture(v, ctx, ok);
            if (ok) under ? bar.set_under(pic) : bar.set_progress(pic);
            return ok;
        };
    };
    registry.register_property<TextureProgressBar>("TextureProgressBar", "texture_under", picture(true));
    registry.register_property<TextureProgressBar>("TextureProgressBar", "texture_progress", picture(false));
}

}  // namespace orvane
