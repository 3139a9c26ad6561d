/*
 * Runs the engine with the game's setup; its result is the exit code.
 */
#include "engine/app/App.h"
#include "game/core/GameSetup.h"

int main(int argc, char** argv) { return eng::runMain(argc, argv, game::gameSetup()); }
