#pragma once
// The game's own mouse cursor, made from a picture with a hot spot. Headless runs have no cursor;
// setting one there succeeds and does nothing.
#include <SDL.h>

#include <filesystem>

namespace eng {

class Cursor {
public:
    Cursor() = default;
    ~Cursor() { reset(); }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Shows the picture as the cursor with (hot_x, hot_y) as the point that clicks. Headless: true and
    // nothing shown. A picture that cannot be read logs one error and keeps the system cursor.
    bool set(const std::filesystem::path& picture, int hot_x, int hot_y, bool headless);
    // Back to the system cursor.
    void reset();
    // True when our own cursor is shown.
    bool active() const { return cursor_ != nullptr; }

private:
    SDL_Cursor* cursor_ = nullptr;
};

}  // namespace eng
