#pragma once
// SDL is one library per process, however many apps run in it (a test may hold two). Each app holds
// an SdlSession while it lives: the sessions count themselves, each starts and stops only its own
// share of SDL's parts, and the last one to go shuts SDL down as a whole.
#include <SDL.h>

#include <memory>
#include <string>

namespace eng {

class SdlSession {
public:
    // Starts SDL's video, events and, when a sound device can be had, audio (a run without sound goes
    // on and logs one line). Null with the reason in `error` when video cannot start.
    static std::unique_ptr<SdlSession> open(std::string* error);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // How many sessions the process holds now.
    static int open_count();

private:
    explicit SdlSession(Uint32 subsystems) : subsystems_(subsystems) {}
    Uint32 subsystems_;
};

}  // namespace eng
