#pragma once
// The gallery of every control: a test screen (tests/engine/testing/screens/controls.json, "test/controls")
// that shows each control in its states, types its rich text and zooms its camera, for looking at the
// controls' drawing at any window size.
#include "engine/core/layout.h"

namespace eng::ui {

// Registers the gallery's controller, "ControlGallery".
void register_control_gallery(LayoutRegistry& registry);

}  // namespace eng::ui
