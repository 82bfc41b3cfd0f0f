#pragma once
// What a run of the program logs through, set up at its start and closed at its end.
#include "engine/app/command_line.h"

namespace eng {

class RunLog {
public:
    // Takes the log level from the command line, starts this run's log file in the data directory
    // (moving the earlier runs' logs along) and installs the crash report. A log file that cannot be
    // opened is a warning: the run goes on logging to stderr.
    explicit RunLog(const CommandLine& options);
    // Closes the log file; the crash report stays for the rest of the process.
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
};

}  // namespace eng
