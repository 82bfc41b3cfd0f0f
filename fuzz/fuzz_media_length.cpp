// Sound file headers from untrusted bytes: reading a length never crashes, never hangs, and any
// length found is a finite, non-negative number of seconds.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/video/media_length.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto length = eng::video::read_header_length(std::span<const uint8_t>(data, size));
    if (length && (!std::isfinite(*length) || *length < 0)) std::abort();
    return 0;
}
