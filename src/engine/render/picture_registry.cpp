// Layout registration of the picture node types (their properties are in their tables).
#include "engine/render/picture_nodes.h"
#include "engine/ui/texture_button.h"

namespace eng {
void register_picture_nodes(LayoutRegistry& registry) {
    registry.register_type("Sprite", "Node2D", [] { return std::make_unique<Sprite>(); });
    registry.register_type("TextureRect", "Control", [] { return std::make_unique<TextureRect>(); });
    registry.register_type("TextureButton", "Control", [] { return std::make_unique<TextureButton>(); });
}

}  // namespace eng
