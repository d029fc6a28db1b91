#pragma once
// Runs the world without a window at a fixed frame time and prints a summary.

#include "app/cli/CommandLine.h"

int RunHeadless(const CommandLine& line);
