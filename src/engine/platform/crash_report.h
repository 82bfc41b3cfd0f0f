#pragma once
// The last words of a run that dies on a fatal signal: a line naming the signal and a backtrace,
// written to the log file and stderr before the process ends as the signal would end it.

namespace eng {

// Catches SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT for the rest of the process. False (and nothing
// changed) in a build under AddressSanitizer, whose own report of a fault says more.
bool install_crash_report();

}  // namespace eng
