#pragma once
// How long ago the program was launched, from the process's start time as the kernel keeps it
// (/proc/self/stat, in clock ticks: a hundredth of a second on Linux). The screenshot run
// reports when its first frame was shown with it.

#include <optional>

// Nothing where the process's start time cannot be read.
std::optional<double> MillisecondsSinceLaunch();
