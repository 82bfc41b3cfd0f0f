#pragma once
// The machine screen's sound players: looked up by name, the run sound chosen by setting, and every
// play noted in the services' sound log.
#include <string>

namespace eng {
class Node;
}

namespace orvane {

struct MachineServices;

// The shipped file of a sound by name (assets/audio/sfx/NAME with a known ending), or "" when none is.
std::string sound_file(const std::string& name);
// Plays the sound player `name` found from `from` (itself, its children, then up its ancestors).
void play_sound(eng::Node* from, const std::string& name, const MachineServices* services);
// Stops the sound player `name` found the same way.
void stop_sound(eng::Node* from, const std::string& name);

}  // namespace orvane
