#include "engine/ui/render_support.h"

#include <cmath>

#include "engine/render/renderer.h"

namespace eng::ui {

namespace {

double scale = 1.0;

}  // namespace

double pixel_scale() {
    return scale;
}

void set_pixel_scale(double s) {
    if (std::isfinite(s) && s > 0.05 && s < 20) scale = s;
}

double raster_scale(const Transform2D& transform) {
    const double det = std::fabs(transform.determinant());
    const double own = det > 1e-12 ? std::sqrt(det) : 1.0;
    return scale * own;
}

double raster_scale(DrawContext& context, const Transform2D& transform) {
    if (auto* r = dynamic_cast<Renderer*>(&context)) set_pixel_scale(r->scale());
    return raster_scale(transform);
}

}  // namespace eng::ui
