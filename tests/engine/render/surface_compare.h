#pragma once
// Comparing surfaces pixel for pixel, for the picture tests.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

// Same size, same pixel format and the same bytes in every row.
inline ::testing::AssertionResult same_pixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b) return ::testing::AssertionFailure() << "a missing surface";
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format)
        return ::testing::AssertionFailure() << a->w << "x" << a->h << " against " << b->w << "x" << b->h;
    const size_t row = size_t(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const char*>(a->pixels) + size_t(y) * a->pitch,
                        static_cast<const char*>(b->pixels) + size_t(y) * b->pitch, row) != 0)
            return ::testing::AssertionFailure() << "row " << y << " differs";
    return ::testing::AssertionSuccess();
}
