#pragma once
// The registered paths of the game's screens (one registration each in src/screens.cpp).
#include <string>
#include <string_view>

namespace orvane::paths {

inline constexpr std::string_view BOOT = "intro_scene";
inline constexpr std::string_view MAIN_INTRO = "game/intro/main_intro";
inline constexpr std::string_view DISCLAIMER = "game/disclaimer";
inline constexpr std::string_view MAIN_MENU = "game/main_menu";
inline constexpr std::string_view MACHINE = "main/orvane";
inline constexpr std::string_view GAME_MAP = "main/game_map";
inline constexpr std::string_view HALLWAY = "main/hallway";
inline constexpr std::string_view ITEM_GALLERY = "main/item_gallery";
inline constexpr std::string_view INVENTORY_EDITOR = "misc/inventory_editor";

}  // namespace orvane::paths

namespace orvane {

// The last part of a screen path ("main/orvane" -> "orvane"): the name the rules use for a screen.
inline std::string scene_name_of(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace orvane
