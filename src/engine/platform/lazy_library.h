#pragma once
// Shared libraries opened on first use rather than at program start (see sound_library.cpp): a
// function of the library is looked up when it is first called.

namespace eng {

// The function `name` of the library `soname`, opening it on the first call (RTLD_LOCAL). nullptr
// when the library cannot be opened or lacks the function; that is logged once per library, as an
// error naming `what` the library is for (or as a warning when `quiet`).
void* lazy_symbol(const char* soname, const char* name, const char* what, bool quiet = false);

}  // namespace eng
