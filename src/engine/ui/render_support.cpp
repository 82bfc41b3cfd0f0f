#include "engine/ui/render_support.h"

#include <cmath>

#include "engine/render/picture_service.h"
#include "engine/render/renderer.h"

namespace eng::ui {

namespace {

// A scale worth rasterising at: anything else (a zero-sized window, a broken transform) draws at 1.
double sane(double s) {
    return std::isfinite(s) && s > 0.05 && s < 20 ? s : 1.0;
}

}  // namespace

double pixel_scale(const Node& node) {
    if (const PictureService* pictures = PictureService::of(node))
        if (const Renderer* r = pictures->renderer()) return sane(r->scale());
    return 1.0;
}

double raster_scale(DrawContext& context, const Transform2D& transform) {
    const auto* r = dynamic_cast<const Renderer*>(&context);
    const double det = std::fabs(transform.determinant());
    const double own = det > 1e-12 ? std::sqrt(det) : 1.0;
    return (r ? sane(r->scale()) : 1.0) * own;
}

}  // namespace eng::ui
