/*
 * Swaps the system mouse cursor for one made from a picture, and owns that cursor until it is
 * replaced or reset.
 */
#include "engine/app/cursor.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/picture_loader.h"

namespace eng {

bool Cursor::set(const std::filesystem::path& picture, int hot_x, int hot_y, bool headless) {
    if (headless) return true;
    SurfacePtr s = load_picture(picture, 0, 0);
    if (!s) {
        log_error("cannot read the cursor picture " + picture.string());
        return false;
    }
    // SDL refuses a hot spot outside the picture; at width 32, 40 becomes 31.
    hot_x = std::clamp(hot_x, 0, s->w - 1);
    hot_y = std::clamp(hot_y, 0, s->h - 1);
    SDL_Cursor* c = SDL_CreateColorCursor(s.get(), hot_x, hot_y);
    if (!c) {
        // Some platforms (and SDL's dummy driver) have no colour cursors: keep the system one.
        log_warning(std::string("the system cursor stays: ") + SDL_GetError());
        return false;
    }
    // Runs only once the new cursor exists, so a failed load keeps the previous one.
    reset();
    cursor_ = c;
    SDL_SetCursor(cursor_);
    return true;
}

void Cursor::reset() {
    if (!cursor_) return;
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(cursor_);
    cursor_ = nullptr;
}

}  // namespace eng
