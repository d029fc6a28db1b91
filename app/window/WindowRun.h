#pragma once
// Plays the game in a window until it is closed; with --screenshot, renders --seconds of the
// game in fixed frames, writes the last one as a PNG and ends. No window that can be opened is
// an error (exit 1), never a quiet fall into headless.

#include "app/cli/CommandLine.h"

int RunWindow(const CommandLine& line);
