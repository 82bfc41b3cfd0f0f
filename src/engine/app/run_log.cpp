/*
 * Sets up a run's logging in the constructor and closes the log file in the destructor.
 */
#include "engine/app/run_log.h"

#include "engine/core/log.h"
#include "engine/platform/crash_report.h"
#include "engine/platform/user_dir.h"

namespace eng {

RunLog::RunLog(const CommandLine& options) {
    // Comes first so that the level already applies to the messages logged below.
    if (options.log_level) set_log_print_level(*options.log_level);
    install_crash_report();
    const std::filesystem::path dir = UserDir::resolve(options.data_dir);
    std::string error;
    if (!open_log_file(dir, &error)) {
        log_warning("no log file this run: " + error);
        return;
    }
    log_info(std::string("orvane ") + ORVANE_VERSION + ", logging to " + (dir / LOG_FILE_NAME).string());
}

RunLog::~RunLog() {
    close_log_file();
}

}  // namespace eng
