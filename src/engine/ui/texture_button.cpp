#include "engine/ui/texture_button.h"

#include <cmath>

#include "engine/render/picture_loader.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/focus.h"

namespace eng {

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
    return "texture_normal";
}

namespace {

std::filesystem::path resolve_code_path(const Node& n, const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_relative()) p = (n.tree() ? n.tree()->layouts().root_dir() : default_asset_root()) / p;
    return p;
}

}  // namespace

TextureButton::TextureButton(std::string name) : Control(std::move(name)) {}

bool TextureButton::set_texture(State state, const std::string& path) {
    std::shared_ptr<Picture> pic;
    if (!path.empty()) {
        pic = load_picture_texture(resolve_code_path(*this, path));
        if (!pic) log_error("missing picture '" + path + "' for " + this->path());
    }
    set_texture(state, pic, path);
    return path.empty() || pic != nullptr;
}

void TextureButton::set_texture(State state, std::shared_ptr<Texture> texture, std::string path) {
    textures_[int(state)] = std::move(texture);
    paths_[int(state)] = std::move(path);
    const auto& normal = textures_[int(State::normal)];
    if (state == State::normal && !size_set_ && normal)
        Control::set_size({double(normal->width()), double(normal->height())});
}

bool TextureButton::set_click_mask(const std::string& path) {
    if (path.empty()) {
        mask_path_.clear();
        mask_ = Bitmap();
        pending_mask_.clear();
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
    const SDL_Point size = known_picture_size(file.native());
    if (size.x <= 0 || size.y <= 0) return false;
    mask_path_ = std::move(path);
    mask_ = Bitmap();
    pending_mask_ = file;
    return true;
}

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
    if (d) down_ = false;
}

void TextureButton::set_size(Vec2 s) {
    size_set_ = true;
    Control::set_size(s);
}

TextureButton::State TextureButton::state() const {
    if (disabled_) return State::disabled;
    if (down_ && is_hovered()) return State::pressed;
    // The focused button looks hovered, so the keyboard's place reads without the pointer.
    if (is_hovered() || has_focus()) return State::hover;
    return State::normal;
}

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
    if (!down_) return;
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
    if (!*t) return;
    const Vec2 box = size();
    Rect2 dest(offset(), box);
    if (stretch_ == StretchMode::keep_centered) {
        const Vec2 own{double((*t)->width()), double((*t)->height())};
        dest = Rect2(offset() + (box - own) * 0.5, own);
    }
    draw_picture(context, *this, **t, dest, effects_, is_hovered() && !disabled_);
    if (has_focus()) ui::draw_focus_ring(context, *this, dest);
}

bool TextureButton::set_property(std::string_view name, const PropertyValue& value) {
    for (int i = 0; i < 4; ++i) {
        if (name == texture_property_name(State(i))) {
            const auto* s = std::get_if<std::string>(&value);
            return s && (set_texture(State(i), *s), true);
        }
    }
    if (name == "texture_click_mask") {
        const auto* s = std::get_if<std::string>(&value);
        return s && (set_click_mask(*s), true);
    }
    if (name == "disabled") {
        const auto* b = std::get_if<bool>(&value);
        return b && (set_disabled(*b), true);
    }
    if (set_effect_property(effects_, name, value)) return true;
    return Control::set_property(name, value);
}

PropertyValue TextureButton::get_property(std::string_view name) const {
    for (int i = 0; i < 4; ++i)
        if (name == texture_property_name(State(i))) return paths_[i];
    if (name == "texture_click_mask") return mask_path_;
    if (name == "disabled") return disabled_;
    if (name == "pressed_down") return down_;
    if (auto v = get_effect_property(effects_, name); !std::holds_alternative<std::monostate>(v)) return v;
    return Control::get_property(name);
}

}  // namespace eng
