// The program's entry point stays thin: the app, its screens and services live in the libraries.
#include "engine/audio/audio_backend.h"
#include "shell/game_app.h"

int main(int argc, char** argv) {
    // The sound device closes with the process: closing it before would only wait for it to drain.
    eng::audio::leave_device_open_at_exit();
    return orvane::run_game(argc, argv);
}
