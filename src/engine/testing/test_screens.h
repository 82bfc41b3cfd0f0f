#pragma once
// The engine's own test screens: every layout in <test dir>/engine/testing/screens/*.json is registered as
// "test/<file name>" (sub-layouts live in its parts/), with the controllers below. The shipped
// game does not install them; main() does when a test screen or a script is asked for.
#include <string>

namespace eng {

class App;

// Registers the test screens and their controllers; returns how many screens were registered.
int install_test_screens(App& app);

}  // namespace eng
