// The program's entry point stays thin: the app, its screens and services live in the libraries.
#include "game/game_app.h"

int main(int argc, char** argv) {
    return orvane::run_game(argc, argv);
}
