#pragma once
// The machine screen's sound players: looked up by name, the run sound chosen by setting, and the
// names of the latest plays kept for the tests.
#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class Node;
namespace audio {
class AudioServer;
}
}  // namespace eng

namespace orvane {

// The shipped file of a sound by name (audio/sfx/NAME with a known ending under `server`'s assets),
// or "" when none is or there is no server.
std::string sound_file(const eng::audio::AudioServer* server, const std::string& name);
// Stops the sound player `name` found from `from` (itself, its children, then up its ancestors).
void stop_sound(eng::Node* from, const std::string& name);

// Plays the machine's sounds and remembers what it played. One lives as long as the screen's
// registration, so its log runs across visits of the screen.
class MachineSounds {
public:
    // How many of the latest names the log keeps; older ones are dropped.
    static constexpr size_t LOG_SIZE = 64;

    // Plays the sound player `name` found from `from` (as stop_sound finds it) and notes the name,
    // also when no such player or file exists.
    void play(eng::Node* from, const std::string& name);
    // Notes a name in the log without playing anything (the run sound played under another name).
    void note(const std::string& name);
    // The names played, oldest first.
    const std::vector<std::string>& log() const { return log_; }
    // Forgets every name noted so far.
    void clear_log() { log_.clear(); }

private:
    std::vector<std::string> log_;
};

}  // namespace orvane
