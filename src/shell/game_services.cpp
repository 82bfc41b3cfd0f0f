/*
 * Cuts a screen path to its last part; without a slash, unchanged.
 */
#include "shell/game_services.h"

namespace orvane {

std::string scene_name_of(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace orvane
