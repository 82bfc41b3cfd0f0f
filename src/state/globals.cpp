// Globals: building the pieces it forwards to.
#include "state/globals.h"

namespace orvane {

Globals::Globals() = default;

}  // namespace orvane
