// Globals: building the pieces it forwards to.
#include "state/globals.h"

namespace orvane {

Globals::Globals(const std::filesystem::path& assets_dir)
    : offsets_(assets_dir / "data" / "item_offsets.json") {}

}  // namespace orvane
