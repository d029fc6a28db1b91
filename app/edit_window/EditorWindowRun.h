#pragma once
// `packyard edit [LEVEL]`: opens the level (or any content file) in the editor's window until it
// is closed. Exit status 1 when the file does not open or no window can be opened.

#include "app/cli/CommandLine.h"

int RunEditorWindow(const CommandLine& line);
