#pragma once
// The picture, font and sound mixer libraries are not linked into the program: their functions are
// looked up on first use (image_library.cpp, ttf_library.cpp, sound_library.cpp), and opening them is
// started on a worker as soon as SDL has started, so that it overlaps making the window and the first
// screen. The mixer comes last: the first frame needs pictures and text, and its sound can wait.

namespace eng {

inline constexpr const char* IMAGE_LIBRARY = "libSDL2_image-2.0.so.0";
inline constexpr const char* FONT_LIBRARY = "libSDL2_ttf-2.0.so.0";
inline constexpr const char* SOUND_LIBRARY = "libSDL2_mixer-2.0.so.0";

// Starts opening the three libraries, in that order, on a worker thread; the first picture, text or
// sound waits for its library only if it has not finished. Cheap to call again.
void start_opening_media_libraries();

}  // namespace eng
