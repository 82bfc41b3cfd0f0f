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

const eng::PropertyTable& TextureProgressBar::property_table() {
    static const eng::PropertyTable table = [] {
        eng::PropertyTable t("TextureProgressBar", &eng::ui::Range::property_table());
        // Pictures come from layouts only; the getters give back the path the layout wrote.
        for (const bool under : {true, false}) {
            t.add<TextureProgressBar>(
                 under ? "texture_under" : "texture_progress", eng::PropertyType::picture, "\"\"",
                 under ? "drawn whole behind the fill"
                       : "the fill, cropped (never stretched) to the value's share",
                 [under](const TextureProgressBar& b) -> eng::PropertyValue {
                     return under ? b.under_path_ : b.progress_path_;
                 },
                 nullptr)
                .read_layout = [under](eng::Node& n, const eng::Value& v, eng::LayoutContext& ctx) {
                bool ok = false;
                auto pic = eng::layout_picture(v, ctx, ok);
                auto& bar = static_cast<TextureProgressBar&>(n);
                if (ok) under ? bar.set_under(pic, v.as_text()) : bar.set_progress(pic, v.as_text());
                return ok;
            };
        }
        return t;
    }();
    return table;
}

void register_texture_progress_bar(eng::LayoutRegistry& registry) {
    registry.register_type("TextureProgressBar", "Control",
                           [] { return std::make_unique<TextureProgressBar>(); });
}

}  // namespace orvane
