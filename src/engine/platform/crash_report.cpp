#include "engine/platform/crash_report.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/core/log.h"

namespace eng {
namespace {

// Only what is safe inside a signal handler: write(2) and fixed buffers.
void write_text(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

const char* signal_name(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
    }
    return "signal";
}

void on_fatal_signal(int sig) {
    char number[12];
    int len = 0;
    char digits[12];
    for (int v = sig; v > 0 && len < 10; v /= 10) digits[len++] = static_cast<char>('0' + v % 10);
    for (int i = 0; i < len; ++i) number[i] = digits[len - 1 - i];
    number[len] = '\0';

    void* frames[64];
    const int count = ::backtrace(frames, 64);
    for (const int fd : {log_file_descriptor(), STDERR_FILENO}) {
        if (fd < 0) continue;
        write_text(fd, "[FATAL] the game stopped on signal ");
        write_text(fd, number);
        write_text(fd, " (");
        write_text(fd, signal_name(sig));
        write_text(fd, "); backtrace:\n");
        ::backtrace_symbols_fd(frames, count, fd);
    }
    // The handler was reset on entry, so raising again ends the process the signal's own way (a
    // core file where the system keeps them, the right exit status for whoever started the game).
    ::raise(sig);
}

// Room for the handler to run when the fault is the stack running out.
alignas(16) char g_alt_stack[64 * 1024];

}  // namespace

bool install_crash_report() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    // backtrace() loads its unwinder on first use, which a signal handler must not do.
    void* warm[1];
    ::backtrace(warm, 1);
    stack_t alt{};
    alt.ss_sp = g_alt_stack;
    alt.ss_size = sizeof g_alt_stack;
    ::sigaltstack(&alt, nullptr);
    struct sigaction action {};
    action.sa_handler = on_fatal_signal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::sigaction(sig, &action, nullptr);
    return true;
#endif
}

}  // namespace eng
