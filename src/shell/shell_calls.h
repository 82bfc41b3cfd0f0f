#pragma once
// What a screen asks of the program around the game beyond its services: opening an outside page
// and ending the run. The game object answers them through its ShellPlatform hooks, which tests
// replace with recorders.
#include <string>

namespace orvane {

class ShellCalls {
public:
    // Opens an outside page when its address is a plain http(s) address; otherwise opens nothing and
    // logs why (an empty address quietly does nothing). True when the system was asked to open it.
    virtual bool open_link(const std::string& address) = 0;
    // Ends the program after this frame, as the main menu's quit does.
    virtual void quit() = 0;

protected:
    ~ShellCalls() = default;
};

}  // namespace orvane
