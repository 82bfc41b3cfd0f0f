#pragma once
// A button drawn from pictures: normal, hover, pressed and disabled, with an optional click mask so
// that it reacts only on the opaque pixels of its picture (hit testing follows rotation, scale and flip).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/control.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_nodes.h"

namespace eng {

class TextureButton : public Control {
public:
    enum class State { normal, hover, pressed, disabled };

    explicit TextureButton(std::string name = "TextureButton");

    // Pictures by state; a missing one falls back to the normal picture.
    bool set_texture(State state, const std::string& path);
    void set_texture(State state, std::shared_ptr<Texture> texture, std::string path = {});
    const std::shared_ptr<Texture>& texture(State state) const { return textures_[int(state)]; }
    // The click mask: one bit per pixel of a picture, stretched over the button's rectangle.
    bool set_click_mask(const std::string& path);
    // The same for a resolved file, without logging: false (nothing changed) when it cannot be read.
    bool set_click_mask_picture(const std::filesystem::path& file, std::string path);
    void set_click_mask(Bitmap mask);
    const Bitmap& click_mask() const;

    bool disabled() const { return disabled_; }
    void set_disabled(bool d);
    // True while the left button is held after a press on the button.
    bool is_pressed_down() const { return down_; }
    // What it looks like now.
    State state() const;
    void set_size(Vec2 s) override;
    PictureEffects& effects() { return effects_; }
    StretchMode stretch_mode() const { return stretch_; }
    void set_stretch_mode(StretchMode m) { stretch_ = m; }

    // Raised on a release over the button after a press on it (never while disabled).
    Signal<> pressed;
    Signal<> button_down;
    Signal<> button_up;

    // Inside the rectangle and, with a mask, on a set bit (mirrored when flipped).
    bool has_point(Vec2 local) const override;
    bool focusable() const override { return !disabled_; }
    // A press, as a click makes it (nothing while disabled).
    void activate() override;
    void gui_input(const InputEvent& event) override;
    void draw(DrawContext& context) override;
    // The table of TextureButton: the four state pictures, click mask, stretch_mode, disabled, pressed_down
    // and the effects.
    static const PropertyTable& property_table();
    const PropertyTable& properties() const override { return property_table(); }

private:
    std::shared_ptr<Texture> textures_[4];
    std::string paths_[4];
    mutable Bitmap mask_;
    mutable std::filesystem::path pending_mask_;  // a mask picture not yet rasterised
    std::string mask_path_;
    PictureEffects effects_;
    StretchMode stretch_ = StretchMode::scale;
    bool disabled_ = false;
    bool down_ = false;
    bool size_set_ = false;
};

// The name a state's picture has in layouts ("texture_normal", ...).
const char* texture_property_name(TextureButton::State state);

}  // namespace eng
