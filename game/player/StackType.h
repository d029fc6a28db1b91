#pragma once
// The two kinds of carried object; drop areas take only the kind they accept.

enum class StackType { Box = 0, Item = 1 };
