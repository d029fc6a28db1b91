#pragma once
// Asserts for programmers' mistakes: they say which rule was broken and stop the program.
// Bad content and bad files never reach these; they are logged and answered with safe values.

#include <cstdio>
#include <cstdlib>

#define PY_ASSERT(condition, message)                                                      \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: broken rule: %s\n", __FILE__, __LINE__, message); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)
