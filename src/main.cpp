// The program's entry point stays thin: the app, its screens and services live in the libraries.
#include <string>

#include "engine/platform/app.h"
#include "engine/platform/test_screens.h"

int main(int argc, char** argv) {
    return eng::App::main(argc, argv, [](eng::App& app) {
        // No game screens are installed yet: the engine's test screens stand in, starting on the demo.
        eng::install_test_screens(app);
        app.set_start_scene("test/engine_demo");
    });
}
