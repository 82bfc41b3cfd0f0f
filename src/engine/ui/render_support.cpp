#include "engine/ui/render_support.h"

#include <cmath>

namespace eng::ui {

namespace {

TextureFactory* factory = nullptr;
uint64_t generation = 1;
double scale = 1.0;

}  // namespace

TextureFactory* texture_factory() { return factory; }

void set_texture_factory(TextureFactory* f) {
    if (f == factory) return;
    factory = f;
    ++generation;
}

uint64_t texture_generation() { return generation; }

double pixel_scale() { return scale; }

void set_pixel_scale(double s) {
    if (std::isfinite(s) && s > 0.05 && s < 20) scale = s;
}

double raster_scale(const Transform2D& transform) {
    const double det = std::fabs(transform.determinant());
    const double own = det > 1e-12 ? std::sqrt(det) : 1.0;
    return scale * own;
}

}  // namespace eng::ui
