#pragma once
// A gauge bar drawn from pictures: the fill picture is cropped (never stretched) to the value's share
// of the bar, over an optional under picture. The HUD's power and requirement bars are these.
#include <memory>
#include <string>

#include "engine/core/layout.h"
#include "engine/render/textures.h"
#include "engine/ui/range.h"

namespace orvane {

class TextureProgressBar : public eng::ui::Range {
public:
    explicit TextureProgressBar(std::string name = "TextureProgressBar");
    void set_under(std::shared_ptr<eng::Texture> texture) { under_ = std::move(texture); }
    void set_progress(std::shared_ptr<eng::Texture> texture) { progress_ = std::move(texture); }
    void draw(eng::DrawContext& context) override;

private:
    std::shared_ptr<eng::Texture> under_;
    std::shared_ptr<eng::Texture> progress_;
};

// Registers "TextureProgressBar" (Range's value properties plus texture_under, texture_progress).
void register_texture_progress_bar(eng::LayoutRegistry& registry);

}  // namespace orvane
