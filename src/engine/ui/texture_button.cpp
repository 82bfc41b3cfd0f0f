/*
 * Draws a button from up to four pictures and turns left mouse presses and releases into signals.
 * The picture is chosen at draw time from the disabled, held, hover and focus flags, so a change
 * of state needs no picture update. Pictures arrive by path or ready loaded, and both ways end in
 * the same setter, which keeps picture and path side by side for the property table. The click
 * mask is kept as a file path until a hit test first needs its pixels. The property table routes
 * layouts and property edits through these same setters.
 */
#include "engine/ui/texture_button.h"

#include <cmath>

#include "engine/render/picture_loader.h"

#include "engine/core/layout.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/data/value.h"
#include "engine/ui/focus.h"

namespace eng {

// These strings are also the property names registered in property_table(), so changing one
// changes what layouts must write.
const char* texture_property_name(TextureButton::State state) {
    switch (state) {
        case TextureButton::State::normal:
            return "texture_normal";
        case TextureButton::State::hover:
            return "texture_hover";
        case TextureButton::State::pressed:
            return "texture_pressed";
        case TextureButton::State::disabled:
            return "texture_disabled";
    }
    // Reached only by a value outside the four enumerators, which is treated as normal.
    return "texture_normal";
}

namespace {

// Absolute paths pass through untouched. A relative one is joined to the layout root of the node's
// tree, or to the default asset root while the node is in no tree, so the same path can resolve
// differently before and after the button is added.
std::filesystem::path resolve_code_path(const Node& n, const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_relative()) p = (n.tree() ? n.tree()->layouts().root_dir() : default_asset_root()) / p;
    return p;
}

}  // namespace

TextureButton::TextureButton(std::string name) : Control(std::move(name)) {}

// A failed load still stores the path with a null picture: the property reads back what was asked
// for, and draw() falls back to the normal picture. An empty path clears the state and counts as
// success.
bool TextureButton::set_texture(State state, const std::string& path) {
    std::shared_ptr<Picture> pic;
    if (!path.empty()) {
        pic = load_picture_texture(KnownPictures::of(*this), resolve_code_path(*this, path));
        if (!pic) log_error("missing picture '" + path + "' for " + this->path());
    }
    set_texture(state, pic, path);
    return path.empty() || pic != nullptr;
}

void TextureButton::set_texture(State state, std::shared_ptr<Texture> texture, std::string path) {
    textures_[int(state)] = std::move(texture);
    paths_[int(state)] = std::move(path);
    const auto& normal = textures_[int(State::normal)];
    // Until set_size() has been called, the button takes the size of its normal picture. The base
    // version is called on purpose: the override would set size_set_, and a later normal picture
    // could no longer resize the button.
    if (state == State::normal && !size_set_ && normal)
        Control::set_size({double(normal->width()), double(normal->height())});
}

void TextureButton::set_click_mask(Bitmap mask) {
    mask_ = std::move(mask);
    // A file still waiting would otherwise replace this mask at the next click_mask() call.
    pending_mask_.clear();
    if (SceneTree* t = tree()) t->mark_hit_changed();  // the pointer may rest on a pixel now in or out
}

bool TextureButton::set_click_mask(const std::string& path) {
    if (path.empty()) {
        mask_path_.clear();
        mask_ = Bitmap();
        pending_mask_.clear();
        if (SceneTree* t = tree()) t->mark_hit_changed();
        return true;
    }
    if (!set_click_mask_picture(resolve_code_path(*this, path), path)) {
        log_error("missing click mask picture '" + path + "' for " + this->path());
        return false;
    }
    return true;
}

bool TextureButton::set_click_mask_picture(const std::filesystem::path& file, std::string path) {
    // Checked now (its size is in its header), rasterised when first hit-tested: a screen full of
    // masked parts builds without drawing every mask.
    const SDL_Point size = known_picture_size(KnownPictures::of(*this), file.native());
    if (size.x <= 0 || size.y <= 0) return false;
    mask_path_ = std::move(path);
    mask_ = Bitmap();
    pending_mask_ = file;
    if (SceneTree* t = tree()) t->mark_hit_changed();
    return true;
}

// Rasterises on first use, which is why the mask members are mutable. The pending path is cleared
// even when reading fails, so the error is logged once and the empty mask leaves the whole
// rectangle reacting.
const Bitmap& TextureButton::click_mask() const {
    if (!pending_mask_.empty()) {
        mask_ = create_bitmap(pending_mask_);
        if (mask_.empty()) log_error("cannot read the click mask picture '" + mask_path_ + "' for " + path());
        pending_mask_.clear();
    }
    return mask_;
}

void TextureButton::set_disabled(bool d) {
    disabled_ = d;
    // Dropping the held flag means the release of a press already under way emits neither
    // button_up nor pressed, even if the button is enabled again before it comes.
    if (d) down_ = false;
}

void TextureButton::set_size(Vec2 s) {
    size_set_ = true;
    Control::set_size(s);
}

// The order of the tests sets the priority: disabled beats everything, and pressed needs the
// pointer to be still over the button. Dragging off while holding shows normal, or hover if the
// button has focus, and dragging back shows pressed again.
TextureButton::State TextureButton::state() const {
    if (disabled_) return State::disabled;
    if (down_ && is_hovered()) return State::pressed;
    // The focused button looks hovered, so the keyboard's place reads without the pointer.
    if (is_hovered() || has_focus()) return State::hover;
    return State::normal;
}

// Emits the signals in the order a real click gives, without touching down_, so is_pressed_down()
// is not changed by it.
void TextureButton::activate() {
    if (disabled_) return;
    button_down.emit();
    button_up.emit();
    pressed.emit();
}

bool TextureButton::has_point(Vec2 local) const {
    if (!rect().has_point(local)) return false;
    const Bitmap& mask = click_mask();
    if (mask.empty()) return true;
    const Vec2 s = size();
    double x = local.x;
    if (flip_h()) x = s.x - x;  // the drawn picture is mirrored inside the rectangle
    // Scales from button to mask pixels. With a button 200 wide and a mask 100 wide, x = 50 gives
    // column 25; flipped, x becomes 150 and gives column 75.
    const int mx = static_cast<int>(std::floor(x * mask.width() / s.x));
    const int my = static_cast<int>(std::floor(local.y * mask.height() / s.y));
    return mask.get_bit(mx, my);
}

void TextureButton::gui_input(const InputEvent& event) {
    if (event.type != InputType::mouse_button || event.button != MouseButton::left) return;
    if (disabled_) return;
    if (event.pressed) {
        down_ = true;
        button_down.emit();
        return;
    }
    // A release counts only after a press this button took while enabled.
    if (!down_) return;
    // Cleared before the signals go out, so handlers already see the button as up. button_up
    // follows wherever the pointer is; only pressed depends on the point.
    down_ = false;
    button_up.emit();
    // Released over the button: a press. The router sends the release to the button that took the press,
    // so check the point here.
    if (has_point(event.local_position)) pressed.emit();
}

void TextureButton::draw(DrawContext& context) {
    const State s = state();
    const std::shared_ptr<Texture>* t = &textures_[int(s)];
    if (!*t) t = &textures_[int(State::normal)];
    if (!*t) {
        // A bare hit area laid over a picture drawn by others (a gallery tile) still shows the focus.
        if (has_focus()) ui::draw_focus_ring(context, *this, Rect2(offset(), size()));
        return;
    }
    const Vec2 box = size();
    Rect2 dest(offset(), box);
    if (stretch_ == StretchMode::keep_centered) {
        const Vec2 own{double((*t)->width()), double((*t)->height())};
        // Half the spare room goes on each side: a 40 by 20 picture in a 100 by 60 box starts at
        // (30, 20) from the offset. A picture larger than the box gives a negative shift and
        // overhangs evenly.
        dest = Rect2(offset() + (box - own) * 0.5, own);
    }
    draw_picture(context, *this, **t, dest, effects_, is_hovered() && !disabled_);
    // The ring follows the drawn picture, so with keep_centered it can differ from the button's
    // rectangle.
    if (has_focus()) ui::draw_focus_ring(context, *this, dest);
}

// Built once, on the first call, and chained to Control's table so that inherited properties are
// found too.
const PropertyTable& TextureButton::property_table() {
    static const PropertyTable table = [] {
        PropertyTable t("TextureButton", &Control::property_table());
        for (int i = 0; i < 4; ++i) {
            // The cast relies on the enumerators running from 0 to 3 in step with the arrays. The
            // lambdas capture the state by value because they outlive the loop.
            const auto state = State(i);
            t.add<TextureButton>(
                 texture_property_name(state), PropertyType::picture, "\"\"",
                 state == State::normal ? "a missing state's picture falls back to texture_normal" : "",
                 [state](const TextureButton& b) -> PropertyValue { return b.paths_[int(state)]; },
                 [state](TextureButton& b, const PropertyValue& v) {
                     const auto* s = std::get_if<std::string>(&v);
                     // The comma makes any string an accepted value, even when its picture is
                     // missing; only a value of another type is refused.
                     return s && (b.set_texture(state, *s), true);
                 })
                .read_layout = [state](Node& n, const Value& v, LayoutContext& ctx) {
                bool ok = false;
                auto pic = layout_picture(v, ctx, ok);
                // The picture was already loaded through the layout context, so the overload
                // taking a texture is used and the text is kept only for reading back.
                if (ok) static_cast<TextureButton&>(n).set_texture(state, pic, v.as_text());
                return ok;
            };
        }
        t.add<TextureButton>(
             "texture_click_mask", PropertyType::picture, "\"\"", "reacts only where its alpha is over 0.1",
             [](const TextureButton& b) -> PropertyValue { return b.mask_path_; },
             [](TextureButton& b, const PropertyValue& v) {
                 const auto* s = std::get_if<std::string>(&v);
                 return s && (b.set_click_mask(*s), true);
             })
            .read_layout = [](Node& n, const Value& v, LayoutContext& ctx) {
            if (!v.is_text()) return false;
            const std::string& path = v.as_text();
            if (path.empty()) return true;
            // Without its mask the button keeps reacting on its whole rectangle.
            if (!static_cast<TextureButton&>(n).set_click_mask_picture(resolve_layout_path(path, ctx), path))
                ctx.error("missing picture '" + path + "'");
            return true;
        };
        t.add<TextureButton>(
            "stretch_mode", PropertyType::choice, "\"scale\"",
            "`scale`, `keep`, `keep_centered` or `keep_aspect_centered`",
            [](const TextureButton& b) -> PropertyValue {
                return std::string(stretch_mode_name(b.stretch_mode()));
            },
            [](TextureButton& b, const PropertyValue& v) {
                const auto* s = std::get_if<std::string>(&v);
                const auto m = s ? stretch_from_name(*s) : std::nullopt;
                // An unknown name leaves the current mode alone and reports failure.
                if (m) b.set_stretch_mode(*m);
                return m.has_value();
            });
        t.add<TextureButton>(
            "disabled", PropertyType::boolean, "false", "a disabled button takes no clicks",
            [](const TextureButton& b) -> PropertyValue { return b.disabled_; },
            [](TextureButton& b, const PropertyValue& v) {
                const auto* d = std::get_if<bool>(&v);
                return d && (b.set_disabled(*d), true);
            });
        t.add<TextureButton>(
            "pressed_down", PropertyType::boolean, "", "held down (read only)",
            [](const TextureButton& b) -> PropertyValue { return b.down_; }, nullptr);
        add_effect_properties(t, &TextureButton::effects_);
        return t;
    }();
    return table;
}

}  // namespace eng
