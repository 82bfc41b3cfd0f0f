#pragma once
// The picture, font and sound mixer libraries are not linked into the program: their functions are
// looked up on first use (image_library.cpp, ttf_library.cpp, sound_library.cpp). Opening the picture
// and font libraries is started on a worker as soon as SDL has started, so that it overlaps making
// the window and the first screen. The mixer is opened with the sound device, once the first frame
// is drawn (engine/audio/opening_backend.cpp): while a library loads, every other thread's first
// look-up of a function waits for it, and the first frame's rasterisers look up the picture library's.

namespace eng {

inline constexpr const char* IMAGE_LIBRARY = "libSDL2_image-2.0.so.0";
inline constexpr const char* FONT_LIBRARY = "libSDL2_ttf-2.0.so.0";
inline constexpr const char* SOUND_LIBRARY = "libSDL2_mixer-2.0.so.0";

// Starts opening the picture and font libraries on a worker thread; the first picture or text waits
// for its library only if it has not finished. Cheap to call again.
void start_opening_media_libraries();

}  // namespace eng
