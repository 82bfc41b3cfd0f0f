#pragma once
// Shared libraries opened on first use rather than at program start (see sound_library.cpp): a
// function of the library is looked up when it is first called. Libraries that the first screen is
// sure to need can be opened ahead, on a worker thread, while the program goes on starting.

#include <initializer_list>

namespace eng {

// The function `name` of the library `soname`, opening it on the first call (RTLD_LOCAL). nullptr
// when the library cannot be opened or lacks the function; that is logged once per library, as an
// error naming `what` the library is for (or as a warning when `quiet`). When the library is being
// opened ahead, this waits for that to finish.
void* lazy_symbol(const char* soname, const char* name, const char* what, bool quiet = false);

// The function `name` of `soname` if that library has been opened (or is being opened: this waits
// for it), else nullptr. For calls that have nothing to do when the library was never used.
void* opened_symbol(const char* soname, const char* name);

// Starts opening `sonames` (string literals: they are kept), in turn, on a worker thread and returns
// at once. A library already opened is not opened again; a failure is reported by the first
// lazy_symbol on that library, not by the worker. Workers are joined when the program exits.
void open_libraries_ahead(std::initializer_list<const char*> sonames);

}  // namespace eng
