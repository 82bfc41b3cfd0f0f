#pragma once
// Registers the media node types (controls, camera, sound and video players) with a layout registry;
// their properties are in their classes' tables. The app calls it once for its tree's registry.
#include "engine/core/layout.h"

namespace eng::ui {

// Adds Label, RichTextLabel, Button, ProgressBar, HSlider, OptionButton, LineEdit, TextEdit,
// ScrollContainer, HBox, VBox, Grid, Panel, ColorRect, Camera, AudioStreamPlayer and VideoPlayer.
void register_media_types(LayoutRegistry& registry);

// A layout value as a generic property value: text, number, bool, [x, y] as a vector, "#rrggbb"
// stays text (setters read colours from text). Nothing for other shapes.
PropertyValue property_from_layout(const LayoutValue& value);

}  // namespace eng::ui
