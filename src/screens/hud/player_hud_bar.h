#pragma once
// A gauge bar drawn from pictures: the fill picture is cropped (never stretched) to the value's share
// of the bar, over an optional under picture. The HUD's power and requirement bars are these.
#include <memory>
#include <string>

#include "engine/core/layout.h"
#include "engine/core/property.h"
#include "engine/render/textures.h"
#include "engine/ui/range.h"

namespace orvane {

class TextureProgressBar : public eng::ui::Range {
public:
    explicit TextureProgressBar(std::string name = "TextureProgressBar");
    // The picture behind the fill; path is what texture_under reads back.
    void set_under(std::shared_ptr<eng::Texture> texture, std::string path = "") {
        under_ = std::move(texture);
        under_path_ = std::move(path);
    }
    // The fill picture, cropped to the value's share; path is what texture_progress reads back.
    void set_progress(std::shared_ptr<eng::Texture> texture, std::string path = "") {
        progress_ = std::move(texture);
        progress_path_ = std::move(path);
    }
    void draw(eng::DrawContext& context) override;
    // The table of TextureProgressBar: texture_under, texture_progress, and those of a Range.
    static const eng::PropertyTable& property_table();
    const eng::PropertyTable& properties() const override { return property_table(); }

private:
    std::shared_ptr<eng::Texture> under_;
    std::shared_ptr<eng::Texture> progress_;
    std::string under_path_;
    std::string progress_path_;
};

// Registers "TextureProgressBar" (Range's value properties plus texture_under, texture_progress).
void register_texture_progress_bar(eng::LayoutRegistry& registry);

}  // namespace orvane
