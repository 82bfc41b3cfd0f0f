/*
 * Turns drawing in canvas units into SDL calls and, along the way, hashes what is drawn into a
 * signature of the frame. A drawing method opens a call, signs its arguments and closes it with
 * its output bounds; it goes on to SDL only when close_call() says so, which depends on the
 * signing-only, recording and repairing modes. begin() sets up the canvas transform, the clip and
 * the signature that later calls build on, so it comes first in a frame; end() lifts the clip and
 * frees uploads whose texture is gone. Pictures get their pixels from the cache at the size they
 * cover on the output, pixel textures from uploads kept here by address.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/render/picture_loader.h"
#include "engine/render/textures.h"

namespace eng {
namespace {

Uint8 channel(double v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}
SDL_Color to_sdl(const Color& c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
SDL_FPoint to_fpoint(Vec2 p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// A rectangle's corners under a transform.
std::array<Vec2, 4> corners(const Rect2& r, const Transform2D& m) {
    return {m.xform(r.position), m.xform(Vec2(r.end().x, r.position.y)), m.xform(r.end()),
            m.xform(Vec2(r.position.x, r.end().y))};
}

// The output size a textured geometry covers: its raster follows it.
void covered_size(std::span<const Vertex> vertices, const Transform2D& m, double& w, double& h) {
    // The limits start inside out, so the first vertex sets all four. With no vertices the size
    // comes out hugely negative; callers turn an empty span away or ignore the result.
    double lo_x = 1e300, lo_y = 1e300, hi_x = -1e300, hi_y = -1e300;
    for (const Vertex& v : vertices) {
        const Vec2 p = m.xform(v.position);
        lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
        lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
    }
    w = hi_x - lo_x;
    h = hi_y - lo_y;
}

// What each kind of call adds to a signature first, so that a rectangle never signs as a picture.
enum class Call : uint64_t { begin = 1, texture, rect, geometry, outline, clip, unclip, fill };

// Chained from word to word, so the order of the words counts as well as their values.
uint64_t mix(uint64_t hash, uint64_t word) {
    // splitmix64's finaliser over the running hash: cheap, and every input bit reaches every output bit.
    uint64_t z = hash + 0x9e3779b97f4a7c15ULL + word;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Packs the rectangle into one word, 16 bits a field: {-1, 0, 1280, 720} becomes ffff 0000 0500
// 02d0 in hex. The cast to uint16_t keeps a negative x or y from spilling into its neighbours;
// values 65536 apart look the same.
uint64_t rect_word(const SDL_Rect& r) {
    return uint64_t(uint16_t(r.x)) << 48 | uint64_t(uint16_t(r.y)) << 32 | uint64_t(uint16_t(r.w)) << 16 |
           uint64_t(uint16_t(r.h));
}

}  // namespace

void Renderer::sign(uint64_t word) {
    call_hash_ = mix(call_hash_, word);
}

// Starting from zero makes a call's hash depend on its own words and clip alone, not on the calls
// before it; only signature_ carries the order of the whole frame.
void Renderer::open_call(uint64_t kind) {
    call_hash_ = 0;
    sign(kind);
}

// Finishes a call and tells the caller whether to draw it. The signature takes the call in before
// any return, so a call skipped while repairing or only signing still counts, and the signature
// comes out the same in each mode.
bool Renderer::close_call(const SDL_Rect& bounds) {
    // What a call draws depends on the clip it is drawn under, so the clip belongs to its hash.
    const SDL_Rect& clip = current_clip();
    sign(rect_word(clip));
    signature_ = mix(signature_, call_hash_);
    if (!recording_ && !repairing_) return !signing_only_;  // nobody asks where it drew
    // What lies outside the clip cannot show, so the recorded area is the part inside it. A call
    // clipped away altogether gets an empty area, which meets no repair area and is therefore
    // skipped while repairing.
    SDL_Rect seen{clip.x, clip.y, 0, 0};
    if (!SDL_IntersectRect(&bounds, &clip, &seen)) seen = {clip.x, clip.y, 0, 0};
    if (recording_) drawn_.push_back({call_hash_, seen});
    if (signing_only_) return false;
    return !repairing_ || SDL_HasIntersection(&seen, &repair_area_);
}

// Works out whole-pixel bounds from points already in output coordinates. When nobody records or
// repairs, the other overload never reads the bounds, so the search is skipped and the canvas
// stands in for them.
bool Renderer::close_call(const Vec2* points, size_t count, double margin) {
    if (!recording_ && !repairing_) return close_call(canvas_clip_);
    double lo_x = 1e300, lo_y = 1e300, hi_x = -1e300, hi_y = -1e300;
    for (size_t i = 0; i < count; ++i) {
        lo_x = std::min(lo_x, points[i].x), hi_x = std::max(hi_x, points[i].x);
        lo_y = std::min(lo_y, points[i].y), hi_y = std::max(hi_y, points[i].y);
    }
    // Rasterising and filtering reach at most a pixel past the exact shape; `margin` adds to that.
    // A shape with no finite extent is taken to cover the whole canvas.
    SDL_Rect r = canvas_clip_;
    // The limits of a million keep the casts to int below in range, as converting a larger double
    // is undefined. Points that are all NaN leave lo_x at 1e300, which fails the same test, so
    // they fall back to the whole canvas too.
    if (count > 0 && std::isfinite(lo_x) && std::isfinite(lo_y) && std::isfinite(hi_x) &&
        std::isfinite(hi_y) && hi_x - lo_x < 1e6 && hi_y - lo_y < 1e6 && std::fabs(lo_x) < 1e6 &&
        std::fabs(lo_y) < 1e6) {
        // Rounded outwards so that no touched pixel is missed: with a margin of 1, an extent from
        // 10.4 to 20.2 starts at floor(9.4) = 9 and ends at ceil(21.2) = 22, 13 pixels wide.
        r.x = static_cast<int>(std::floor(lo_x - margin));
        r.y = static_cast<int>(std::floor(lo_y - margin));
        r.w = static_cast<int>(std::ceil(hi_x + margin)) - r.x;
        r.h = static_cast<int>(std::ceil(hi_y + margin)) - r.y;
    } else if (count == 0) {
        // No points means nothing drawn, hence an empty area. The shortcut at the top does not get
        // here and may still return true, so callers have to stop on empty input themselves.
        r.w = r.h = 0;
    }
    return close_call(r);
}

// The area is in output pixels and is copied; null ends repairing. close_call() heeds it at once,
// but SDL's clip follows only when apply_clip() next runs, as it does in begin() and on a clip
// push or pop.
void Renderer::set_repair_area(const SDL_Rect* area) {
    repairing_ = area != nullptr;
    if (area) repair_area_ = *area;
}

// Signs the exact bits, so the smallest change shows. 0.0 and -0.0 therefore sign differently
// although they compare equal.
void Renderer::sign(double v) {
    sign(std::bit_cast<uint64_t>(v));
}

void Renderer::sign(const Vec2& v) {
    sign(v.x);
    sign(v.y);
}

void Renderer::sign(const Rect2& r) {
    sign(r.position);
    sign(r.size);
}

void Renderer::sign(const Color& c) {
    sign(c.r);
    sign(c.g);
    sign(c.b);
    sign(c.a);
}

void Renderer::sign(const Transform2D& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) sign(v);
}

void Renderer::sign(const Texture* t) {
    // The address alone is not enough: a pixel texture can change in place, which its version
    // tells, and a new picture can land at the address of a freed one, which its path hash tells.
    // Null signs as 0 and has nothing more to add.
    sign(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t)));
    if (!t) return;
    if (const auto* px = dynamic_cast<const PixelTexture*>(t))
        sign(px->version());
    else if (const auto* p = dynamic_cast<const Picture*>(t))
        sign(static_cast<uint64_t>(p->path_hash()));
    // The height goes through uint32_t so that a negative one cannot fill the width's half of the
    // word with sign bits.
    sign(static_cast<uint64_t>(t->width()) << 32 | static_cast<uint32_t>(t->height()));
}

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), cache_(renderer) {}

// The SDL renderer has to be alive still: destroying it frees its textures, and these would then
// be freed a second time.
Renderer::~Renderer() {
    for (auto& [key, u] : uploads_) SDL_DestroyTexture(u.texture);
}

// Maps the 1280 x 720 canvas onto the output. With scale 1.5, left 0 and top 60 the canvas covers
// 1920 x 1080 pixels from (0, 60), and canvas point (100, 100) lands on (150, 210). The transform
// and canvas clip are set before the call is closed, because close_call() signs the current clip.
void Renderer::begin(double scale, double left, double top) {
    scale_ = scale;
    canvas_to_output_ = Transform2D{scale, 0, 0, scale, left, top};
    clips_.clear();
    canvas_clip_ = {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                    static_cast<int>(std::lround(1280 * scale)), static_cast<int>(std::lround(720 * scale))};
    draw_calls_ = 0;
    cache_.begin_frame();
    signature_ = 0;
    drawn_.clear();
    open_call(static_cast<uint64_t>(Call::begin));
    // The placement is signed once here; the draws sign only the caller's transform, so a resized
    // window changes the signature through these words.
    sign(scale);
    sign(Vec2(left, top));
    close_call(canvas_clip_);
    cache_.pump(WARM_UPLOADS_PER_FRAME);
    if (!signing_only_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        apply_clip();
    }
    // Called last, so that the callback finds the transform, the clip and the signature ready and
    // may draw.
    if (on_frame_start) on_frame_start();
}

void Renderer::fill_canvas(const Color& color) {
    open_call(static_cast<uint64_t>(Call::fill));
    sign(color);
    if (!close_call(canvas_clip_)) return;
    // The fill is opaque whatever the colour's alpha, though the alpha is part of the signature.
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);  // clipped to the canvas area
}

// Lifts the clip so that drawing done after the frame is not cut to the canvas. A signing-only
// pass set no clip and leaves dead uploads for the next frame that is drawn.
void Renderer::end() {
    if (signing_only_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

// Narrows SDL's clip to the repair area without touching clips_. The stored clips, and with them
// the signature and the recorded areas, stay the same whether or not a repair is going on.
void Renderer::apply_clip() {
    if (signing_only_) return;
    SDL_Rect r = current_clip();
    if (repairing_ && !SDL_IntersectRect(&r, &repair_area_, &r)) r = {repair_area_.x, repair_area_.y, 0, 0};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::push_clip_rect(const Rect2& canvas_rect) {
    open_call(static_cast<uint64_t>(Call::clip));
    sign(canvas_rect);
    // Mixed in directly rather than through close_call(): a clip change draws nothing itself, so
    // it gets no entry in drawn_.
    signature_ = mix(signature_, call_hash_);
    // Two opposite corners are enough because canvas_to_output_ only scales and shifts. Rounding
    // goes outwards: at scale 1.5 with no offset, x from 1 to 4 maps to 1.5 and 6, giving a clip
    // from 1 to 6.
    const Vec2 a = canvas_to_output_.xform(canvas_rect.position);
    const Vec2 b = canvas_to_output_.xform(canvas_rect.end());
    SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), 0, 0};
    r.w = std::max(0, static_cast<int>(std::ceil(b.x)) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(b.y)) - r.y);
    const SDL_Rect& cur = clips_.empty() ? canvas_clip_ : clips_.back();
    SDL_Rect out;
    // Cut to the enclosing clip, so a nested clip can never show more than its parent. An empty
    // result is pushed as well, so that each push has its pop.
    if (!SDL_IntersectRect(&r, &cur, &out)) out = {cur.x, cur.y, 0, 0};
    clips_.push_back(out);
    apply_clip();
}

void Renderer::pop_clip_rect() {
    open_call(static_cast<uint64_t>(Call::unclip));
    signature_ = mix(signature_, call_hash_);
    // A pop without a push leaves the clips alone, but it has been signed all the same.
    if (!clips_.empty()) clips_.pop_back();
    apply_clip();
}

// Returns the SDL copy of a pixel texture, made or refreshed only when needed. uploads_ keeps
// ownership; the caller must not destroy it. Null when there is no surface or SDL cannot create
// the texture.
SDL_Texture* Renderer::upload(const PixelTexture& texture) {
    SDL_Surface* s = texture.surface();
    if (!s) return nullptr;
    Upload& u = uploads_[&texture];
    if (u.owner.expired() && u.texture) {  // a new texture at the address of a dead one
        SDL_DestroyTexture(u.texture);
        u = Upload{};
    }
    // Same version, same pixels: the copy on the card is used as it is. A changed version with the
    // same size only refills the texture; another size needs a new one.
    if (u.texture && u.version == texture.version()) return u.texture;
    if (u.texture && (u.width != s->w || u.height != s->h)) {
        SDL_DestroyTexture(u.texture);
        u.texture = nullptr;
    }
    if (!u.texture) {
        u.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
        // The entry is left without a texture, so the next draw tries again.
        if (!u.texture) return nullptr;
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
    }
    // SDL copies the bytes without converting them, so the surface has to be in the texture's
    // RGBA32 layout already.
    SDL_UpdateTexture(u.texture, nullptr, s->pixels, s->pitch);
    u.version = texture.version();
    u.width = s->w;
    u.height = s->h;
    u.owner = texture.lifetime();
    return u.texture;
}

// Finds the SDL texture for either kind of texture and reports its size in raster pixels. Only a
// Picture follows out_w and out_h; a pixel texture has the one size. On null the two sizes may not
// have been set, so callers check the result first.
SDL_Texture* Renderer::resolve(const Texture& texture, double out_w, double out_h, int& raster_w,
                               int& raster_h) {
    if (const auto* p = dynamic_cast<const Picture*>(&texture)) {
        const TextureRef* r = cache_.get(p->path(), out_w, out_h);
        if (!r) return nullptr;
        raster_w = r->width;
        raster_h = r->height;
        return r->texture;
    }
    if (const auto* px = dynamic_cast<const PixelTexture*>(&texture)) {
        raster_w = px->width();
        raster_h = px->height();
        return upload(*px);
    }
    return nullptr;
}

// Draws part of a texture over `dest`. While the transform's axes stay at right angles it is a
// rotated rectangle, which SDL copies directly; a sheared one goes out as triangles.
void Renderer::copy_quad(SDL_Texture* t, const SDL_FRect& src, const Rect2& dest,
                         const Transform2D& to_output, const Color& modulate, bool flip_h) {
    const SDL_Color c = to_sdl(modulate);
    if (c.a == 0) return;
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    Transform2D m = to_output;
    Rect2 d = dest;
    if (m.determinant() < 0) {  // a negative scale mirrors: draw it as a flip
        // A rotation with positive lengths cannot express a mirror, so the mirror moves into the
        // flip flag. Negating x in the transform means negating it in the rectangle too: one from
        // 10 to 40 becomes -40 to -10, and lands on the same output pixels.
        m = m * Transform2D::scaling({-1, 1});
        d.position.x = -dest.position.x - dest.size.x;
        flip_h = !flip_h;
    }
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    ++draw_calls_;
    // The dot product of the transformed axes is zero when they are perpendicular. The tolerance
    // grows with the scale, so rounding in a large rotated transform does not count as shear.
    if (std::fabs(m.a * m.c + m.b * m.d) <= 1e-9 * std::max(1.0, sx * sy)) {
        // SDL turns the rectangle about its own centre when given no pivot, so it is placed by its
        // transformed centre. The angle is that of the x axis: (a, b) = (0, 2) gives 90 degrees
        // and a length of 2.
        const Vec2 centre = m.xform(d.position + d.size * 0.5);
        const double w = d.size.x * sx, h = d.size.y * sy;
        const SDL_FRect r{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2),
                          static_cast<float>(w), static_cast<float>(h)};
        const SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                         static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
        const double angle = std::atan2(m.b, m.a) * 180.0 / M_PI;
        SDL_RenderCopyExF(renderer_, t, &s, &r, angle, nullptr, flip_h ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // A sheared quad: two triangles.
    int tw = 0, th = 0;
    // Triangles take texture coordinates as fractions of the whole texture: a source starting at
    // 64 in a texture 256 wide gives u0 = 0.25. Flipping just swaps the left and right fractions.
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    float u0 = src.x / tw, u1 = (src.x + src.w) / tw, v0 = src.y / th, v1 = (src.y + src.h) / th;
    if (flip_h) std::swap(u0, u1);
    const Vec2 p0 = d.position, p1{d.end().x, d.position.y}, p2 = d.end(), p3{d.position.x, d.end().y};
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex v[4] = {{to_fpoint(m.xform(p0)), white, {u0, v0}},
                             {to_fpoint(m.xform(p1)), white, {u1, v0}},
                             {to_fpoint(m.xform(p2)), white, {u1, v1}},
                             {to_fpoint(m.xform(p3)), white, {u0, v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
}

void Renderer::draw_texture(const Texture& texture, const Rect2& source, const Rect2& dest,
                            const Transform2D& transform, const Color& modulate, bool flip_h) {
    open_call(static_cast<uint64_t>(Call::texture));
    sign(&texture);
    sign(source);
    sign(dest);
    sign(transform);
    sign(modulate);
    sign(static_cast<uint64_t>(flip_h));
    const Transform2D m = canvas_to_output_ * transform;
    if (!close_call(corners(dest, m).data(), 4)) return;
    // Checked after signing, so even a call that draws nothing is in the signature. The texture's
    // size must be positive because it divides below.
    if (dest.size.x == 0 || dest.size.y == 0 || texture.width() <= 0 || texture.height() <= 0) return;
    const double out_w = std::fabs(dest.size.x) * std::hypot(m.a, m.b);
    const double out_h = std::fabs(dest.size.y) * std::hypot(m.c, m.d);
    int rw = 0, rh = 0;
    SDL_Texture* t = resolve(texture, out_w, out_h, rw, rh);
    if (!t) return;
    // Source rectangles are in the texture's own pixels; the raster may be larger (an SVG shown big).
    const double kx = double(rw) / texture.width(), ky = double(rh) / texture.height();
    // A source without a positive size means the whole raster. Otherwise, for a picture 64 wide
    // rasterised at 128, kx is 2 and a source at x 16, width 32, reads from 32, width 64.
    SDL_FRect src{0, 0, static_cast<float>(rw), static_cast<float>(rh)};
    if (source.size.x > 0 && source.size.y > 0)
        src = {static_cast<float>(source.position.x * kx), static_cast<float>(source.position.y * ky),
               static_cast<float>(source.size.x * kx), static_cast<float>(source.size.y * ky)};
    copy_quad(t, src, dest, m, modulate, flip_h);
}

// Asks the cache ahead of time for the raster a later draw_texture() will want; draws and signs
// nothing. It uses the current canvas transform, so asking before a change of scale asks for
// another size.
void Renderer::warm(const Texture& texture, const Rect2& dest, const Transform2D& transform) {
    const auto* p = dynamic_cast<const Picture*>(&texture);
    if (!p || dest.size.x == 0 || dest.size.y == 0 || p->width() <= 0 || p->height() <= 0) return;
    // The same output size draw_texture() works out, so the raster has the key the draw looks up.
    const Transform2D m = canvas_to_output_ * transform;
    const double out_w = std::fabs(dest.size.x) * std::hypot(m.a, m.b);
    const double out_h = std::fabs(dest.size.y) * std::hypot(m.c, m.d);
    cache_.warm(p->path(), out_w, out_h, SDL_Point{p->width(), p->height()});
}

void Renderer::draw_outline(const Texture& texture, const Rect2& dest, const Transform2D& transform,
                            const Color& color, double width, bool flip_h) {
    open_call(static_cast<uint64_t>(Call::outline));
    sign(&texture);
    sign(dest);
    sign(transform);
    sign(color);
    sign(width);
    sign(static_cast<uint64_t>(flip_h));
    const auto* p = dynamic_cast<const Picture*>(&texture);
    const Transform2D m = canvas_to_output_ * transform;
    const double out_w = dest.size.x * std::hypot(m.a, m.b), out_h = dest.size.y * std::hypot(m.c, m.d);
    if (!p || width <= 0 || dest.size.x <= 0 || dest.size.y <= 0) {
        // Nothing will be drawn, but the call is still closed, with an empty area, so that its
        // arguments reach the signature.
        close_call(nullptr, 0);
        return;
    }
    // The outline grows the picture by a whole number of raster pixels (at least one) near `width`:
    // at most `width` and one raster pixel more. The raster is not at hand while signing; it is never
    // narrower than the smallest of the picture's own size, the size it is shown at and the raster
    // size cap (on the longer side, the shorter one following the aspect).
    const double pw = std::max(1, p->width()), ph = std::max(1, p->height());
    const double least_w =
        std::max(1.0, std::min({pw, std::floor(out_w), MAX_RASTER_SIDE * std::min(1.0, pw / ph)}));
    const double least_h =
        std::max(1.0, std::min({ph, std::floor(out_h), MAX_RASTER_SIDE * std::min(1.0, ph / pw)}));
    // dest.size.x / least_w is the widest one raster pixel can be in the units of `dest`. With
    // width 3 and 100 units over at least 64 pixels, the reach is 3 + 1.5625 units on either side.
    const Vec2 reach{width + dest.size.x / least_w, width + dest.size.y / least_h};
    if (!close_call(corners(Rect2(dest.position - reach, dest.size + reach * 2.0), m).data(), 4)) return;
    const TextureRef* base = cache_.get(p->path(), out_w, out_h);
    if (!base) return;
    // `width` converted to raster pixels: 3 units on a raster 150 wide shown over 100 units is
    // 4.5, rounded to 5. The lower bound keeps a thin outline visible on a small raster.
    const int radius = std::clamp(static_cast<int>(std::lround(width * base->width / dest.size.x)), 1, 64);
    const TextureRef* o = cache_.outline(p->path(), out_w, out_h, radius);
    if (!o) return;
    // The radius converted back to the units of `dest`, so that the outline's raster keeps the
    // picture's scale: 5 pixels at 100 units per 150 is 3.33 units on each side.
    const double mx = radius * dest.size.x / base->width, my = radius * dest.size.y / base->height;
    const Rect2 grown(dest.position - Vec2{mx, my}, dest.size + Vec2{2 * mx, 2 * my});
    copy_quad(o->texture, {0, 0, static_cast<float>(o->width), static_cast<float>(o->height)}, grown, m,
              color, flip_h);
}

void Renderer::draw_rect(const Rect2& rect, const Transform2D& transform, const Color& color, bool filled,
                         double line_width) {
    open_call(static_cast<uint64_t>(Call::rect));
    sign(rect);
    sign(transform);
    sign(color);
    sign(static_cast<uint64_t>(filled));
    sign(line_width);
    const Transform2D m = canvas_to_output_ * transform;
    if (!close_call(corners(rect, m).data(), 4)) return;
    const SDL_Color c = to_sdl(color);
    if (c.a == 0) return;
    // Goes through triangles rather than SDL's rectangle fill, so that a rotated or sheared
    // transform works as well.
    auto quad = [&](const Rect2& r) {
        const Vec2 p[4] = {r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {to_fpoint(m.xform(p[i])), c, {0, 0}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
        ++draw_calls_;
    };
    if (filled) {
        quad(rect);
        return;
    }
    // Capped at half the shorter side, or opposite edges would overlap: for 40 x 10 a line width
    // of 8 becomes 5, and the top and bottom bars just meet.
    const double w = std::min({line_width, rect.size.x / 2, rect.size.y / 2});
    if (w <= 0) return;
    const Vec2 p = rect.position, s = rect.size;
    // Top and bottom run the full width and the sides fit between them, so no corner is painted
    // twice; in a translucent colour it would show darker.
    quad(Rect2(p.x, p.y, s.x, w));
    quad(Rect2(p.x, p.y + s.y - w, s.x, w));
    quad(Rect2(p.x, p.y + w, w, s.y - 2 * w));
    quad(Rect2(p.x + s.x - w, p.y + w, w, s.y - 2 * w));
}

// Takes the size from the vertices' extent, just as draw_geometry() does. A draw_geometry_sized()
// call may look up another size, which this does not prepare.
void Renderer::warm_geometry(const Texture& texture, std::span<const Vertex> vertices,
                             const Transform2D& transform) {
    const auto* p = dynamic_cast<const Picture*>(&texture);
    if (!p || vertices.empty() || p->width() <= 0 || p->height() <= 0) return;
    double out_w = 0, out_h = 0;
    covered_size(vertices, canvas_to_output_ * transform, out_w, out_h);
    if (out_w <= 0 || out_h <= 0) return;
    cache_.warm(p->path(), out_w, out_h, SDL_Point{p->width(), p->height()});
}

void Renderer::draw_geometry(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, const Transform2D& transform,
                             const Color& modulate) {
    draw_geometry_at(texture, vertices, indices, transform, modulate, nullptr);
}

// The raster's size comes from raster_size, given in units before the transform, instead of the
// vertices' extent. A shape that covers a changing area thus keeps asking for the same raster.
void Renderer::draw_geometry_sized(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices, const Transform2D& transform,
                                   const Color& modulate, Vec2 raster_size) {
    draw_geometry_at(texture, vertices, indices, transform, modulate, &raster_size);
}

void Renderer::draw_geometry_at(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, const Transform2D& transform,
                                const Color& modulate, const Vec2* raster_size) {
    open_call(static_cast<uint64_t>(Call::geometry));
    sign(texture);
    const Transform2D m = canvas_to_output_ * transform;
    Vec2 lo{1e300, 1e300}, hi{-1e300, -1e300};
    for (const Vertex& v : vertices) {
        sign(v.position);
        sign(v.color);
        sign(v.uv);
        const Vec2 p = m.xform(v.position);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    for (int i : indices) sign(static_cast<uint64_t>(static_cast<uint32_t>(i)));
    sign(transform);
    sign(modulate);
    if (raster_size) sign(*raster_size);
    // lo and hi are already in output coordinates, so two opposite corners give the bounds. With
    // no vertices they are still inside out, hence the count of 0.
    const Vec2 box[2] = {lo, hi};
    if (!close_call(box, vertices.empty() ? 0 : 2)) return;
    if (vertices.empty() || indices.size() < 3) return;
    SDL_Texture* t = nullptr;
    if (texture) {
        double out_w = 0, out_h = 0;
        if (raster_size) {
            out_w = std::fabs(raster_size->x) * std::hypot(m.a, m.b);
            out_h = std::fabs(raster_size->y) * std::hypot(m.c, m.d);
        } else {
            covered_size(vertices, m, out_w, out_h);
        }
        int rw = 0, rh = 0;
        t = resolve(*texture, out_w, out_h, rw, rh);
        // A texture that cannot be had draws nothing, rather than the bare shape in its vertex
        // colours.
        if (!t) return;
    }
    std::vector<SDL_Vertex> out(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        out[i] = {to_fpoint(m.xform(v.position)),
                  to_sdl(v.color * modulate),
                  {static_cast<float>(v.uv.x), static_cast<float>(v.uv.y)}};
    }
    std::vector<int> idx;
    idx.reserve(indices.size());
    // Whole triangles only: of 7 indices the last is ignored. Bad ones are left out here because
    // SDL refuses the entire call when one index is out of range.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const int n = static_cast<int>(out.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // a bad index draws nothing
        idx.insert(idx.end(), {a, b, c});
    }
    if (idx.empty()) return;
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    SDL_RenderGeometry(renderer_, t, out.data(), static_cast<int>(out.size()), idx.data(),
                       static_cast<int>(idx.size()));
    ++draw_calls_;
}

}  // namespace eng
