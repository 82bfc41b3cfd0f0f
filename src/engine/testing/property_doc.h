#pragma once
// The property reference of the layout types, written from their property tables into a document
// between two marker lines, so that the prose around it stays as written by hand.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/layout.h"

namespace eng {

// The line after which the generated reference starts, and the line where it ends.
inline constexpr std::string_view PROPERTY_DOC_BEGIN =
    "<!-- The reference below is written from the property tables; edit the tables, not this. -->";
inline constexpr std::string_view PROPERTY_DOC_END = "<!-- End of the written reference. -->";
// The same for a second reference further down: the types a game registers beside the engine's.
inline constexpr std::string_view ADDED_PROPERTY_DOC_BEGIN =
    "<!-- The reference below of the game's own types is written from their property tables; edit the "
    "tables, not this. -->";
inline constexpr std::string_view ADDED_PROPERTY_DOC_END = "<!-- End of the game's types. -->";

// The reference of every type the registry can build: per type its own properties (name, type,
// default, note), with the base whose properties it also has.
// With `beyond`, only the types registry has and beyond lacks.
std::string property_reference(const LayoutRegistry& registry, const LayoutRegistry* beyond = nullptr);

// `document` with the text between its marker lines replaced by the reference; nullopt when the
// document lacks the markers.
std::optional<std::string> with_property_reference(std::string_view document, const LayoutRegistry& registry);
// The same between the second pair of markers, with the types registry has beyond `engine`'s.
std::optional<std::string> with_added_property_reference(std::string_view document,
                                                         const LayoutRegistry& registry,
                                                         const LayoutRegistry& engine);

}  // namespace eng
